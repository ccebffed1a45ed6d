/*
 * Student search dialog built on TSearchDialog. The constructor adds a hint label and sets five
 * grid columns. runSearch refuses blank text or text shorter than three characters, then lists
 * students whose NIM begins with the text or whose name contains it, with NIM, name and programme.
 */
#include "reference/unitSearchMahasiswa.h"

#include "database/statements.h"
#include "database/messages.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TfrmSearchMahasiswa::TfrmSearchMahasiswa(QWidget *parent)
    : TSearchDialog(LookupDialog::Mahasiswa, QStringLiteral("frmSearchMahasiswa"),
                    QStringLiteral("Cari Mahasiswa..."), QStringLiteral("NIM / NAMA"),
                    QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    // The edit takes at most 20 characters and is passed to makeUpperCase.
    edtSearch->setMaxLength(20);
    edtSearch->setToolTip(QStringLiteral("Tekan Enter Untuk Memulai Pencarian Data Mahasiswa"));
    makeUpperCase(edtSearch);
    Label1 = new QLabel(QStringLiteral("KETIK NIM / NAMA DEPAN MAHASISWA YANG INGIN DICARI (min 3 huruf)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The hint takes a new row below the existing top rows and spans two columns.
    topLayout()->addWidget(Label1, topLayout()->rowCount(), 0, 1, 2);

    headers_ = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("N I M"),
                QStringLiteral("N A M A"), QStringLiteral("PROGRAM STUDI")};
    resetGrid();
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    // The arrow keys move through the list; Enter on an empty row keeps the dialog open.
    keyCloses_ = false;
    emptyEnterCloses_ = false;
    edtSearch->setFocus();
}

void TfrmSearchMahasiswa::runSearch()
{
    const QString typed = edtSearch->text();
    const QString trimmed = typed.trimmed();
    // Both checks use the trimmed text, so text made only of blanks counts as empty.
    if (trimmed.isEmpty()) {
        ShowMsg(QStringLiteral("KETIK AWAL NIM / SEBAGIAN NAMA MAHASISWA YANG INGIN DICARI"), 0);
        edtSearch->setFocus();
        return;
    }
    // For example, " ab " trims to "ab", which has length 2 and is refused.
    if (trimmed.size() < 3) {
        ShowMsg(QStringLiteral("MINIMUM KATA KUNCI 3 HURUF / KARAKTER"), 0);
        edtSearch->setFocus();
        return;
    }
    // The grid is cleared and the pending state is shown before the query. For example, typed
    // "AND" binds nim to "AND%" and nama to "%AND%".
    resetGrid();
    showPending();
    // The blanks around the text stay: only the length check trims.
    const Dataset rows = nativeRows(
        QStringLiteral("select f_mahasiswa_id, f_nim, f_nama,  (fn_namaprogdi (f_progdi_id) || ' ' || "
                       "fn_programpendidikan(f_programpendidikan)) as jurusan   from t_mahasiswa where UPPER(f_nim) "
                       "LIKE :nim OR upper(f_nama) LIKE :nama  order by f_nama"),
        {{QStringLiteral("nim"), QString(typed + QLatin1Char('%'))},
         {QStringLiteral("nama"), QString(QLatin1Char('%') + typed.toUpper() + QLatin1Char('%'))}});
    // The id goes into the id column, and NIM, name and programme go into columns 2 to 4.
    fillGrid(rows, QStringLiteral("f_mahasiswa_id"), {QStringLiteral("f_nim"), QStringLiteral("f_nama"), QStringLiteral("jurusan")});
}
