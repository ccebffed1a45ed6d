/*
 * Export dialog of applicant bills opened from the posting window. It takes the cohort, track and
 * registration place from the opener's parameters, and the payment window from its two date edits.
 * It lists one bill per bill line, with a single TOTAL item, in the bill file layout. Export saves
 * the grid as a csv named after the opener's cohort and disables itself.
 */
#include "bank/unitInputPostingTagihanCamaruExport.h"

#include "bank/billfile.h"
#include "bank/unitPostingTagihanCamaru.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/linefile.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInputPostingTagihanCamaru1::TfrmInputPostingTagihanCamaru1(TfrmInputPostingTagihanCamaru *opener)
    : QDialog(opener), opener_(opener)
{
    setObjectName(QStringLiteral("frmInputPostingTagihanCamaru1"));
    setWindowTitle(QStringLiteral("Export Data Tagihan Camaru"));
    resize(900, 500);
    auto *layout = new QVBoxLayout(this);
    Grids = new TStringGrid(this, QStringLiteral("Grids"));
    // The loop runs to kBillFieldCount inclusive, so it covers the row-number column as well as
    // every bill field.
    for (int col = 0; col <= kBillFieldCount; ++col)
        Grids->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grids, 1);
    auto *buttons = new QHBoxLayout;
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Export"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addStretch();
    buttons->addWidget(btnCetak);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    // The saved path is shown with the platform's separators.
    onSignal(btnCetak, &QPushButton::clicked, this, [this] {
        const QString path = Export();
        ShowMsgWithPath(QStringLiteral("DATA TELAH DI EXPORT PADA "), QDir::toNativeSeparators(path), 1);
    });
    guarded([this] { FillBillFileGrid(); });
}

void TfrmInputPostingTagihanCamaru1::FillBillFileGrid()
{
    ResetBillFileGrid(Grids);
    const StatementParams all = opener_->params();
    StatementParams p;
    // Only the three parameters the query binds are kept; the opener's other parameters are
    // dropped.
    for (const auto &param : all)
        if (param.first == QLatin1String("angkatan") || param.first == QLatin1String("jalurmasuk") ||
            param.first == QLatin1String("lokasidaftar"))
            p.append(param);
    // Lines are sorted by study group, programme, receipt number and then f_kode as a number, so
    // code "10" follows "9".
    const Dataset rows = nativeRows(
        QStringLiteral(" select f_camaru_id, f_nama, f_nomorkwitansi,f_angkatan,   f_namajeniskeuangan, f_nilaisaldo, "
                       "f_kode   from v_keuangancamaru where   (f_angkatan,  f_jalurmasuk, f_lokasipendaftaran) = "
                       "(:angkatan,  :jalurmasuk, :lokasidaftar)  order by f_kelompokstudi, f_progditerima, "
                       "f_nomorkwitansi, cint(f_kode) "),
        p);
    Grids->BeginUpdate();
    int row = 0;
    for (Dataset r = rows; !r.Eof(); r.Next()) {
        BillValues bill;
        // The key is the receipt number followed by the line's code, for example receipt N with
        // code "01" gives N01.
        bill.key = r.FieldByName(QStringLiteral("f_nomorkwitansi")).asString() +
                   r.FieldByName(QStringLiteral("f_kode")).asString();
        bill.text1 = QStringLiteral("TAGIHAN ") + r.FieldByName(QStringLiteral("f_namajeniskeuangan")).asString().toUpper();
        bill.text2 = r.FieldByName(QStringLiteral("f_nama")).asString().toUpper();
        bill.year = r.FieldByName(QStringLiteral("f_angkatan")).asString();
        // The payment window is read from the opener when the grid is filled, so later changes
        // there do not reach rows already listed.
        bill.from = opener_->edtTglAwal->date();
        bill.to = opener_->edtTglAkhir->date();
        bill.items = {{QStringLiteral("TOTAL"), r.FieldByName(QStringLiteral("f_nilaisaldo")).asString()}};
        putBillRow(Grids, ++row, billFields(bill));
    }
    Grids->EndUpdate();
    Grids->AutoSizeColumns(10);
    // The header row, and the first bill row when there is one, are set to 40 pixels high.
    Grids->setRowHeight(0, 40);
    if (row > 0)
        Grids->setRowHeight(1, 40);
}

QString TfrmInputPostingTagihanCamaru1::Export()
{
    // The cohort text from the opener's bar goes through fileNamePart before it is placed in the
    // name.
    const QString path = SaveBillUploadFile(Grids, QStringLiteral("IKW_CAMARU_BANKMANDIRI_") +
                                                       fileNamePart(opener_->Bar.txtAngkatan->text()) +
                                                       QStringLiteral(".csv"));
    // The button stays disabled after one export, so the dialog writes its list once.
    btnCetak->setEnabled(false);
    return path;
}
