#include "reference/unitTabelKabupaten1.h"

#include "database/datamodule.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitTabelKabupaten.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmTabelKabupaten1::TfrmTabelKabupaten1(TfrmTabelKabupaten *list)
    : TRecordDialog(list->Grid, list), list_(list)
{
    setObjectName(QStringLiteral("frmTabelKabupaten1"));
    setWindowTitle(QStringLiteral("EDIT KABUPATEN"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    btnTutup()->setObjectName(QStringLiteral("btnBatal"));
    lblKode = makeEdit(this, "lblKode", 5, true);
    lblNama = makeEdit(this, "lblNama", 30);
    lblKodePropinsi = makeEdit(this, "lblKodePropinsi", 5, true);
    lblKodePropinsi->setReadOnly(true);
    form()->addRow(QStringLiteral("KODE KABUPATEN"), lblKode);
    form()->addRow(QStringLiteral("NAMA KABUPATEN"), lblNama);
    form()->addRow(QStringLiteral("KODE PROPINSI"), lblKodePropinsi);
    requireFilled(lblKode, QStringLiteral("Kode Kabupaten Dimasukkan"));
    requireFilled(lblNama, QStringLiteral("Nama Kabupaten harus dimasukkan"));
    if (isNew())
        lblKodePropinsi->setText(list->cmbPropinsi->selectedText(0));
    reloadOpener = [list] { list->LoadList(); };
}

void TfrmTabelKabupaten1::loadRecord()
{
    lblKodePropinsi->setEnabled(false);
    lblKode->setEnabled(false);
    lblNama->clear();
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from k_kabupaten where f_kode = :kode"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setAsString(recordId());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        lblNama->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_nama")).asString());
        lblKode->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_kode")).asString());
        lblKodePropinsi->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_kodepropinsi")).asString());
    }
    DM->ZQueryRs->Close();
}

bool TfrmTabelKabupaten1::insertRecord()
{
    // Without a province the regency cannot be stored; the dialog stays open.
    if (lblKodePropinsi->text().isEmpty())
        return false;
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(
        QStringLiteral("insert into  k_kabupaten  (f_kode, f_nama, f_kodepropinsi) values (:kode, :nama, :kodeprop)"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setAsString(lblKode->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("nama")).setAsString(lblNama->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("kodeprop")).setAsString(lblKodePropinsi->text());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
    return true;
}

bool TfrmTabelKabupaten1::updateRecord()
{
    if (lblKodePropinsi->text().isEmpty())
        return false;
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("update k_kabupaten set f_nama = :nama where f_kode = :kode "));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setAsString(lblKode->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("nama")).setAsString(lblNama->text());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
    return true;
}
