/*
 * Staff search dialog. A non-blank text searches name or NIP across all departments, and an empty
 * text lists the staff of the department chosen in cmbJurusan. Choosing another department only
 * clears the grid.
 */
#include "reference/unitSearchPegawai.h"

#include "database/statements.h"
#include "selectors/unitLibrary.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchPegawai::TfrmSearchPegawai(QWidget *parent)
    : TSearchDialog(LookupDialog::Pegawai, QStringLiteral("frmSearchPegawai"),
                    QStringLiteral("Cari Pegawai ..."), QStringLiteral("NAMA / NIP"),
                    QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    addTopRow(QStringLiteral("JURUSAN"), cmbJurusan);
    // The combo rows come from t_jurusan, with f_jurusan_id first. runSearch reads that first
    // column through selectedText(0).
    FillColumnCombo5(cmbJurusan,
                     QStringLiteral("select f_jurusan_id, f_kodejurusan, f_namajurusan , "
                                    "fn_waktukuliah(f_waktukuliah_id) , fn_lokasikampus(f_lokasikampus_id)   "
                                    "from t_jurusan order by f_kodejurusan"));
    // Another department only empties the list; the next search brings its staff.
    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { resetGrid(); });

    headers_ = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("N I P"),
                QStringLiteral("N A M A"), QStringLiteral("J U R U S A N")};
    resetGrid();
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
}

void TfrmSearchPegawai::runSearch()
{
    // The grid is cleared before the query, so old rows never stay under a new search.
    resetGrid();
    const QString text = edtSearch->text().trimmed();
    Dataset rows;
    if (!text.isEmpty()) {
        // Built from the untrimmed, upper-cased text, so "budi" gives "%BUDI%". The same pattern
        // is bound to both nama1 and nama2.
        const QString like = QLatin1Char('%') + edtSearch->text().toUpper() + QLatin1Char('%');
        // Both branches exclude f_pegawai_id 0.
        rows = nativeRows(QStringLiteral(
                              "select f_pegawai_id, f_nip, f_namapegawai, fn_namajurusan(f_jurusan_id)  from t_pegawai where "
                              "( upper(f_namapegawai) LIKE :nama1 or f_nip LIKE :nama2) and   f_pegawai_id <> 0  order by "
                              "f_namapegawai"),
                          {{QStringLiteral("nama1"), like}, {QStringLiteral("nama2"), like}});
    } else {
        // No department chosen: NULL matches nobody, where an empty text would be refused.
        const QString id = cmbJurusan->selectedText(0);
        rows = nativeRows(QStringLiteral(
                              "select f_pegawai_id, f_nip, f_namapegawai, fn_namajurusan(f_jurusan_id)   from t_pegawai where "
                              "f_jurusan_id = :id and f_pegawai_id <> 0 order by f_namapegawai"),
                          {{QStringLiteral("id"), id.isEmpty() ? QVariant() : QVariant(id)}});
    }
    // The id goes into the id column, and NIP, name and department go into columns 2 to 4.
    fillGrid(rows, QStringLiteral("f_pegawai_id"),
             {QStringLiteral("f_nip"), QStringLiteral("f_namapegawai"), QStringLiteral("fn_namajurusan")});
}
