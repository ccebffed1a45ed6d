/*
 * Edits one fee type in a dialog. The constructor builds the three edits and the checkbox with
 * their checks, loadRecord fills them from the row picked by recordId, and insertRecord and
 * updateRecord bind the same params list to their statements. The paid-in-full flag is read as the
 * text 1 and written back as the integer 1 or 0. A new fee type starts with the flag ticked.
 */
#include "reference/unitJenisKeuangan1.h"

#include "database/textroutines.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmJenisKeuangan1::TfrmJenisKeuangan1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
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
    edtKeterangan = makeEdit(this, "edtKeterangan", 100);
    edtNomorRekening = makeEdit(this, "edtNomorRekening", 30);
    cekWajibLunas = new QCheckBox(QStringLiteral("YA"), this);
    cekWajibLunas->setObjectName(QStringLiteral("cekWajibLunas"));
    cekWajibLunas->setChecked(true);
    form()->addRow(QStringLiteral("Jenis Transaksi Keuangan"), edtJenisTransaksi);
    form()->addRow(QStringLiteral("Keterangan Tambahan"), edtKeterangan);
    form()->addRow(QStringLiteral("Nomor Rekening"), edtNomorRekening);
    form()->addRow(QStringLiteral("Status Wajib Lunas"), cekWajibLunas);
    // Only the name is required; the note and the account number may be saved empty.
    requireFilled(edtJenisTransaksi, QStringLiteral("Jenis Transaksi Harus DiMasukkan"));
    const QString table = QStringLiteral("t_jeniskeuangan");
    checkColumn(edtJenisTransaksi, table, QStringLiteral("f_namajeniskeuangan"));
    checkColumn(edtKeterangan, table, QStringLiteral("f_keterangan"));
    checkColumn(edtNomorRekening, table, QStringLiteral("f_nomorrekening"));
}

void TfrmJenisKeuangan1::loadRecord()
{
    const Dataset row = readNativeRow(QStringLiteral("select * from t_jeniskeuangan where f_jeniskeuangan_id = :id"),
                                      {{QStringLiteral("id"), TextToInt(recordId())}});
    // A missing row leaves the constructor's state: empty edits and the flag ticked.
    if (row.IsEmpty())
        return;
    showFields(row, {{edtJenisTransaksi, "f_namajeniskeuangan"},
                     {edtKeterangan, "f_keterangan"},
                     {edtNomorRekening, "f_nomorrekening"}});
    // Only the exact text 1 ticks the box; 0, an empty value or any other text, such as true,
    // leaves it unticked.
    cekWajibLunas->setChecked(row.FieldByName(QStringLiteral("f_wajiblunas")).asString() == QLatin1String("1"));
}

StatementParams TfrmJenisKeuangan1::params() const
{
    StatementParams p = {{QStringLiteral("namajeniskeuangan"), edtJenisTransaksi->text()},
                         {QStringLiteral("nomorrekening"), edtNomorRekening->text()},
                         {QStringLiteral("keterangan"), edtKeterangan->text()},
                         {QStringLiteral("wajiblunas"), cekWajibLunas->isChecked() ? 1 : 0}};
    // A new record gets no id, as the insert has no :id placeholder; the update needs it for its
    // where clause.
    if (!isNew())
        p.append({QStringLiteral("id"), TextToInt(recordId())});
    return p;
}

bool TfrmJenisKeuangan1::insertRecord()
{
    execNative(QStringLiteral("insert into  t_jeniskeuangan (  f_namajeniskeuangan,  f_nomorrekening,  f_keterangan,  "
                              "f_wajiblunas  ) VALUES (  :namajeniskeuangan,  :nomorrekening,  :keterangan,  :wajiblunas  )"),
               params());
    // The count from execNative is not looked at here, unlike in updateRecord, so this method
    // returns true whatever the insert returns.
    return true;
}

bool TfrmJenisKeuangan1::updateRecord()
{
    return updated(execNative(QStringLiteral(" update  t_jeniskeuangan set   f_namajeniskeuangan=:namajeniskeuangan,  "
                                             "f_nomorrekening=:nomorrekening,  f_keterangan=:keterangan,  "
                                             "f_wajiblunas=:wajiblunas  where f_jeniskeuangan_id = :id"),
                              params()));
}
