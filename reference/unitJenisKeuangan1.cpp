#include "reference/unitJenisKeuangan1.h"

#include "database/datamodule.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitJenisKeuangan.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmJenisKeuangan1::TfrmJenisKeuangan1(TfrmJenisKeuangan *list) : TRecordDialog(list->Grid, list)
{
    setObjectName(QStringLiteral("frmJenisKeuangan1"));
    setWindowTitle(QStringLiteral("Edit Jenis Keuangan Mahasiswa"));
    btnOK = btnSimpan();
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = btnTutup();
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(QStringLiteral("Cancel"));

    edtJenisTransaksi = makeEdit(this, "edtJenisTransaksi", 100);
    edtKeterangan = new QLineEdit(this);
    edtKeterangan->setObjectName(QStringLiteral("edtKeterangan"));
    edtKeterangan->setMaxLength(100);
    edtNomorRekening = makeEdit(this, "edtNomorRekening", 30);
    cekWajibLunas = new QCheckBox(QStringLiteral("YA"), this);
    cekWajibLunas->setObjectName(QStringLiteral("cekWajibLunas"));
    cekWajibLunas->setChecked(true);
    form()->addRow(QStringLiteral("Jenis Transaksi Keuangan"), edtJenisTransaksi);
    form()->addRow(QStringLiteral("Keterangan Tambahan"), edtKeterangan);
    form()->addRow(QStringLiteral("Nomor Rekening"), edtNomorRekening);
    form()->addRow(QStringLiteral("Status Wajib Lunas"), cekWajibLunas);
    requireFilled(edtJenisTransaksi, QStringLiteral("Jenis Transaksi Harus DiMasukkan"));
    reloadOpener = [list] {
        list->LoadList();
        QApplication::processEvents();
    };
}

void TfrmJenisKeuangan1::loadRecord()
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from t_jeniskeuangan where f_jeniskeuangan_id = :id"));
    DM->ZQueryRs->ParamByName(QStringLiteral("id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        edtJenisTransaksi->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_namajeniskeuangan")).asString());
        edtKeterangan->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_keterangan")).asString());
        edtNomorRekening->setText(DM->ZQueryRs->FieldByName(QStringLiteral("f_nomorrekening")).asString());
        cekWajibLunas->setChecked(DM->ZQueryRs->FieldByName(QStringLiteral("f_wajiblunas")).asString() == QLatin1String("1"));
    }
    DM->ZQueryRs->Close();
}

void TfrmJenisKeuangan1::exec(const QString &sql)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(sql);
    DM->ZQueryRs->ParamByName(QStringLiteral("namajeniskeuangan")).setAsString(edtJenisTransaksi->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("nomorrekening")).setAsString(edtNomorRekening->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("keterangan")).setAsString(edtKeterangan->text());
    DM->ZQueryRs->ParamByName(QStringLiteral("wajiblunas")).setAsInteger(cekWajibLunas->isChecked() ? 1 : 0);
    if (!isNew())
        DM->ZQueryRs->ParamByName(QStringLiteral("id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
}

bool TfrmJenisKeuangan1::insertRecord()
{
    exec(QStringLiteral("insert into  t_jeniskeuangan (  f_namajeniskeuangan,  f_nomorrekening,  f_keterangan,  "
                        "f_wajiblunas  ) VALUES (  :namajeniskeuangan,  :nomorrekening,  :keterangan,  :wajiblunas  )"));
    return true;
}

bool TfrmJenisKeuangan1::updateRecord()
{
    exec(QStringLiteral(" update  t_jeniskeuangan set   f_namajeniskeuangan=:namajeniskeuangan,  "
                        "f_nomorrekening=:nomorrekening,  f_keterangan=:keterangan,  f_wajiblunas=:wajiblunas  "
                        "where f_jeniskeuangan_id = :id"));
    return true;
}
