/*
 * Edit dialog for one school row of k_smu, read and written through the ODBC helpers. The
 * constructor builds the code, name and regency fields with their checks and, for a new record,
 * fills in the regency code handed over by the list. loadRecord reads the row by record id and
 * locks code and regency. insertRecord stores all three columns; updateRecord rewrites only the
 * name.
 */
#include "reference/unitTabelSMU1.h"

#include "database/statements.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmTableSMU1::TfrmTableSMU1(const RecordKey &key, const QString &regencyCode, QWidget *parent)
    : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmTableSMU1"));
    setWindowTitle(QStringLiteral("EDIT SMU"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    lblKode = makeEdit(this, "lblKode", 8, true);
    lblNama = makeEdit(this, "lblNama", 50);
    lblKodeKab = makeEdit(this, "lblKodeKab", 5, true);
    // Read-only, so the regency stored is the list's one (new record) or the loaded one (existing
    // record).
    lblKodeKab->setReadOnly(true);
    form()->addRow(QStringLiteral("KODE SMU"), lblKode);
    form()->addRow(QStringLiteral("NAMA SMU"), lblNama);
    form()->addRow(QStringLiteral("KODE KABUPATEN"), lblKodeKab);
    requireFilled(lblKode, QStringLiteral("Kode SMU Dimasukkan"));
    requireFilled(lblNama, QStringLiteral("Nama SMU harus dimasukkan"));
    checkColumn(lblKode, QStringLiteral("k_smu"), QStringLiteral("f_kode"));
    checkColumn(lblNama, QStringLiteral("k_smu"), QStringLiteral("f_nama"));
    checkColumn(lblKodeKab, QStringLiteral("k_smu"), QStringLiteral("f_kodekabupaten"));
    // An existing record gets its regency code from loadRecord instead.
    if (isNew())
        lblKodeKab->setText(regencyCode);
}

void TfrmTableSMU1::loadRecord()
{
    // Locked because the update finds the row by f_kode and writes only f_nama.
    lblKodeKab->setEnabled(false);
    lblKode->setEnabled(false);
    // Cleared first so a missing row leaves the name empty rather than stale.
    lblNama->clear();
    const Dataset row = readOdbcRow(QStringLiteral("select * from k_smu  where f_kode = :kode"),
                                    {{QStringLiteral("kode"), recordId()}});
    // No row: the fields stay as they are.
    if (row.IsEmpty())
        return;
    showFields(row, {{lblNama, "f_nama"}, {lblKode, "f_kode"}, {lblKodeKab, "f_kodekabupaten"}});
}

bool TfrmTableSMU1::insertRecord()
{
    // Without a regency the school cannot be stored; the dialog stays open.
    if (lblKodeKab->text().isEmpty())
        return false;
    execOdbc(QStringLiteral("insert into  k_smu  (f_kode, f_nama, f_kodekabupaten) values (:kode, :nama, :kodekab)"),
             {{QStringLiteral("kode"), lblKode->text()},
              {QStringLiteral("nama"), lblNama->text()},
              {QStringLiteral("kodekab"), lblKodeKab->text()}});
    return true;
}

bool TfrmTableSMU1::updateRecord()
{
    if (lblKodeKab->text().isEmpty())
        return false;
    // The row is found through the code field, which loadRecord filled and disabled; updated()
    // turns the statement's result into the dialog's result.
    return updated(execOdbc(QStringLiteral("update k_smu set f_nama = :nama where f_kode = :kode "),
                            {{QStringLiteral("kode"), lblKode->text()}, {QStringLiteral("nama"), lblNama->text()}}));
}
