/*
 * Shows the student numbers and names registered on one schedule id in a read-only grid. The rows
 * are loaded once from v_krsmhs when the dialog is built, ordered by intake and then student
 * number.
 */
#include "students/unitPesertaJadwal.h"

#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/stringgrid.h"

#include <QVBoxLayout>

namespace {
const QStringList PesertaJadwalHeaders = {QStringLiteral("NO"), QStringLiteral("NIM"), QStringLiteral("NAMA")};
}

TfrmPesertaJadwal::TfrmPesertaJadwal(const QString &jadwalId, QWidget *parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("frmPesertaJadwal"));
    setWindowTitle(QStringLiteral("Peserta Jadwal Perkuliahan"));
    auto *layout = new QVBoxLayout(this);
    Grids = new TStringGrid(this, QStringLiteral("Grids"));
    Grids->setIdColumnHidden(false); // column 1 is the student number
    Grids->setRowSelect(true);
    Grids->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grids);
    resize(500, 450);
    LoadPeserta(jadwalId);
}

void TfrmPesertaJadwal::LoadPeserta(const QString &jadwalId)
{
    Grids->ResetGrid(PesertaJadwalHeaders);
    const Dataset rs = nativeRows(
        QStringLiteral("select f_nim , f_nama from v_krsmhs where f_jadwal_id = :jadwal_id order by f_angkatan, f_nim "),
        {{QStringLiteral("jadwal_id"), jadwalId.isEmpty() ? QVariant() : QVariant(TextToInt(jadwalId))}});
    GridFill fill;
    fill.fields = {{QStringLiteral("f_nim"), 1}, {QStringLiteral("f_nama"), 2}};
    Grids->Fill(PesertaJadwalHeaders, rs, fill);
    Grids->AutoSizeRows(10);
}
