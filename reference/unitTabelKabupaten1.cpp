/*
 * Edit dialog for one regency row of k_kabupaten: code, name and province code, each with a
 * required-field or column-length check. For a new record the constructor puts in the province
 * code handed over by the list. For an existing record, loadRecord reads the row by its record id
 * and locks the code and province. insertRecord stores all three columns; updateRecord rewrites
 * only the name.
 */
#include "reference/unitTabelKabupaten1.h"

#include "database/statements.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmTabelKabupaten1::TfrmTabelKabupaten1(const RecordKey &key, const QString &provinceCode, QWidget *parent)
    : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmTabelKabupaten1"));
    setWindowTitle(QStringLiteral("EDIT KABUPATEN"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    lblKode = makeEdit(this, "lblKode", 5, true);
    lblNama = makeEdit(this, "lblNama", 30);
    lblKodePropinsi = makeEdit(this, "lblKodePropinsi", 5, true);
    // Read-only, so the province stored is the list's one (new record) or the loaded one (existing
    // record), never typed.
    lblKodePropinsi->setReadOnly(true);
    form()->addRow(QStringLiteral("KODE KABUPATEN"), lblKode);
    form()->addRow(QStringLiteral("NAMA KABUPATEN"), lblNama);
    form()->addRow(QStringLiteral("KODE PROPINSI"), lblKodePropinsi);
    requireFilled(lblKode, QStringLiteral("Kode Kabupaten Dimasukkan"));
    requireFilled(lblNama, QStringLiteral("Nama Kabupaten harus dimasukkan"));
    checkColumn(lblKode, QStringLiteral("k_kabupaten"), QStringLiteral("f_kode"));
    checkColumn(lblNama, QStringLiteral("k_kabupaten"), QStringLiteral("f_nama"));
    checkColumn(lblKodePropinsi, QStringLiteral("k_kabupaten"), QStringLiteral("f_kodepropinsi"));
    // An existing record gets its province from loadRecord instead.
    if (isNew())
        lblKodePropinsi->setText(provinceCode);
}

void TfrmTabelKabupaten1::loadRecord()
{
    // Code and province are locked because the update statement finds the row by f_kode and writes
    // only f_nama.
    lblKodePropinsi->setEnabled(false);
    lblKode->setEnabled(false);
    // Cleared first so a missing row shows an empty name rather than the previous text.
    lblNama->clear();
    const Dataset row = readNativeRow(QStringLiteral("select * from k_kabupaten where f_kode = :kode"),
                                      {{QStringLiteral("kode"), recordId()}});
    // No row: the fields stay as they are, the name empty.
    if (row.IsEmpty())
        return;
    showFields(row, {{lblNama, "f_nama"}, {lblKode, "f_kode"}, {lblKodePropinsi, "f_kodepropinsi"}});
}

bool TfrmTabelKabupaten1::insertRecord()
{
    // Without a province the regency cannot be stored; the dialog stays open.
    if (lblKodePropinsi->text().isEmpty())
        return false;
    execNative(QStringLiteral("insert into  k_kabupaten  (f_kode, f_nama, f_kodepropinsi) values (:kode, :nama, :kodeprop)"),
               {{QStringLiteral("kode"), lblKode->text()},
                {QStringLiteral("nama"), lblNama->text()},
                {QStringLiteral("kodeprop"), lblKodePropinsi->text()}});
    return true;
}

bool TfrmTabelKabupaten1::updateRecord()
{
    if (lblKodePropinsi->text().isEmpty())
        return false;
    // The row is found through the code field, which loadRecord filled from the stored row and
    // disabled. updated() decides the result from what execNative returns.
    return updated(execNative(QStringLiteral("update k_kabupaten set f_nama = :nama where f_kode = :kode "),
                              {{QStringLiteral("kode"), lblKode->text()}, {QStringLiteral("nama"), lblNama->text()}}));
}
