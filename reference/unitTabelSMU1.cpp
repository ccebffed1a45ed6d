#include "reference/unitTabelSMU1.h"

#include "database/datamodule.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitTabelSMU.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmTableSMU1::TfrmTableSMU1(TfrmTabelSMU *list) : TRecordDialog(list->Grid, list)
{
    setObjectName(QStringLiteral("frmTableSMU1"));
    setWindowTitle(QStringLiteral("EDIT SMU"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    lblKode = makeEdit(this, "lblKode", 8, true);
    lblNama = makeEdit(this, "lblNama", 50);
    lblKodeKab = makeEdit(this, "lblKodeKab", 5, true);
    lblKodeKab->setReadOnly(true);
    form()->addRow(QStringLiteral("KODE SMU"), lblKode);
    form()->addRow(QStringLiteral("NAMA SMU"), lblNama);
    form()->addRow(QStringLiteral("KODE KABUPATEN"), lblKodeKab);
    requireFilled(lblKode, QStringLiteral("Kode SMU Dimasukkan"));
    requireFilled(lblNama, QStringLiteral("Nama SMU harus dimasukkan"));
    if (isNew())
        lblKodeKab->setText(list->cmbKodya->selectedText(0));
    reloadOpener = [list] { list->LoadList(); };
}

void TfrmTableSMU1::loadRecord()
{
    lblKodeKab->setEnabled(false);
    lblKode->setEnabled(false);
    lblNama->clear();
    DM->dtsRs->setCommandText(QStringLiteral("select * from k_smu  where f_kode = :kode"));
    DM->dtsRs->ParamByName(QStringLiteral("kode"), recordId());
    OpenClientData(*DM->Rs);
    if (DM->Rs->Active() && !DM->Rs->Eof()) {
        lblNama->setText(DM->Rs->FieldByName(QStringLiteral("f_nama")).asString());
        lblKode->setText(DM->Rs->FieldByName(QStringLiteral("f_kode")).asString());
        lblKodeKab->setText(DM->Rs->FieldByName(QStringLiteral("f_kodekabupaten")).asString());
    }
    CloseAdoConnection();
}

void TfrmTableSMU1::exec(const QString &sql, bool withRegency)
{
    StatementParams params = {{QStringLiteral("kode"), lblKode->text()}, {QStringLiteral("nama"), lblNama->text()}};
    if (withRegency)
        params.append({QStringLiteral("kodekab"), lblKodeKab->text()});
    execOdbc(sql, params);
}

bool TfrmTableSMU1::insertRecord()
{
    // Without a regency the school cannot be stored; the dialog stays open.
    if (lblKodeKab->text().isEmpty())
        return false;
    exec(QStringLiteral("insert into  k_smu  (f_kode, f_nama, f_kodekabupaten) values (:kode, :nama, :kodekab)"), true);
    return true;
}

bool TfrmTableSMU1::updateRecord()
{
    if (lblKodeKab->text().isEmpty())
        return false;
    exec(QStringLiteral("update k_smu set f_nama = :nama where f_kode = :kode "), false);
    return true;
}
