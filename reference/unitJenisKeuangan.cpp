/*
 * Lists the fee types of t_jeniskeuangan in a grid sorted by name, and serves the list window's
 * open and delete requests. Open hands the key to a TfrmJenisKeuangan1 dialog, and delete removes
 * one row by its id.
 */
#include "reference/unitJenisKeuangan.h"

#include "database/textroutines.h"
#include "platform/stringgrid.h"
#include "reference/unitJenisKeuangan1.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// The order fixes the grid indexes used below: No is 0 and ID is 1, so the name fills column 2 and
// the paid-in-full flag fills column 5.
const QStringList FeeTypeHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("JENIS KEUANGAN"),
                                    QStringLiteral("KETERANGAN"), QStringLiteral("NOMOR REKENING"),
                                    QStringLiteral("WAJIB LUNAS")};

} // namespace

TfrmJenisKeuangan::TfrmJenisKeuangan(QWidget *parent)
    : TListWindow(parent, "frmJenisKeuangan", QStringLiteral("Jenis Keuangan Vevuzova Mhs"), FeeTypeHeaders)
{
    lblJudul = new QLabel(QStringLiteral("   Jenis Keuangan Mahasiswa"), this);
    filterRow()->addWidget(lblJudul);
    Grid->setBanding(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    LoadList();
}

void TfrmJenisKeuangan::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_jeniskeuangan_id");
    fill.fields = {{QStringLiteral("f_namajeniskeuangan"), 2}, {QStringLiteral("f_keterangan"), 3},
                   {QStringLiteral("f_nomorrekening"), 4}, {QStringLiteral("f_wajiblunas"), 5}};
    fillList(QStringLiteral("select * from t_jeniskeuangan order by f_namajeniskeuangan"), {}, fill);
}

void TfrmJenisKeuangan::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmJenisKeuangan1(key, this));
}

void TfrmJenisKeuangan::DeleteRecord(const QString &id)
{
    // The id arrives as the grid's text and is bound as an integer through TextToInt.
    execNative(QStringLiteral("delete from t_jeniskeuangan where f_jeniskeuangan_id = :kode"),
               {{QStringLiteral("kode"), TextToInt(id)}});
}
