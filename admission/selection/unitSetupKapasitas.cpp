/*
 * Shows the five capacities of every admission programme for the cohort year in the spin box, and
 * saves them back row by row. Kinds ties three things together by position: the alias of each
 * fn_jumlahkapasitascamaru column in the load, the grid column Pagi plus the position, and the
 * parameter name of fn_updatejumlahkapasitascamaru on save. Changing the year reloads the grid at
 * once, so edits not yet saved are dropped.
 */
#include "admission/selection/unitSetupKapasitas.h"

#include "database/errors.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QStringList KapasitasHeaders = {QStringLiteral("No"),
                                      QStringLiteral("ID"),
                                      QStringLiteral("Kode Progdi"),
                                      QStringLiteral("Nama Progdi"),
                                      QStringLiteral("Angkatan"),
                                      QStringLiteral("Kap Pagi"),
                                      QStringLiteral("Kap Sore"),
                                      QStringLiteral("Kap Cadangan"),
                                      QStringLiteral("Kap Non Reguler"),
                                      QStringLiteral("Kap Cad Non Reguler")};
// Column 3 (Nama Progdi) is used by number; the five capacity columns are Pagi to Pagi + 4, that
// is 5 to 9.
enum KapasitasCol { KapasitasId = 1, KapasitasKode = 2, Angkatan = 4, Pagi = 5 };
// Position plus one is the kind number passed to fn_jumlahkapasitascamaru: "pagi" is kind 1,
// "nrcadangan" kind 5.
const char *const Kinds[] = {"pagi", "sore", "cadangan", "nr", "nrcadangan"};
} // namespace

TfrmSetupKapasitasVOVU::TfrmSetupKapasitasVOVU(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmSetupKapasitasVOVU", QStringLiteral("Kapasitas VOVU"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Angkatan PMB"), this));
    edtAngkatan = new QSpinBox(this);
    edtAngkatan->setObjectName(QStringLiteral("edtAngkatan"));
    edtAngkatan->setRange(2000, 3000);
    top->addWidget(edtAngkatan);
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    top->addWidget(btnTambah);
    top->addWidget(btnTutup);
    top->addStretch();
    layout->addLayout(top);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    Grid->setBanding(false);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // Each capacity cell takes a number of at most six digits.
    for (int col = Pagi; col < Pagi + 5; ++col)
        useNumberEditor(*Grid, col, {.maxDigits = 6});

    // The spin box clamps the admission year into 2000 to 3000. The value is set before
    // valueChanged is connected, so construction loads the list only once, through the call below.
    edtAngkatan->setValue(AdmissionYear().toInt());
    onSignal(edtAngkatan, &QSpinBox::valueChanged, this, [this] { LoadCapacityList(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { btnTambahClick(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    LoadCapacityList();
}

void TfrmSetupKapasitasVOVU::LoadCapacityList()
{
    QString sql = QStringLiteral("select f_progdipmb_id, f_kodeprogdi ,f_namaprogdi");
    StatementParams params;
    // Each pass adds one function column and its own year parameter. For kind 2 it appends ",
    // fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan2 , 2) as sore" and binds angkatan2 to the
    // spin box text.
    for (int kind = 1; kind <= 5; ++kind) {
        sql += QStringLiteral(", fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan%1 , %1) as %2")
                   .arg(kind)
                   .arg(QLatin1String(Kinds[kind - 1]));
        params.append({QStringLiteral("angkatan%1").arg(kind), edtAngkatan->text()});
    }
    sql += QStringLiteral(" from t_progdipmb order by f_progdipmb_id ");
    GridFill fill;
    fill.idField = QStringLiteral("f_progdipmb_id");
    fill.fields = {{QStringLiteral("f_kodeprogdi"), KapasitasKode}, {QStringLiteral("f_namaprogdi"), 3}};
    for (int kind = 0; kind < 5; ++kind)
        fill.fields.append({QLatin1String(Kinds[kind]), Pagi + kind});
    fillNative(Grid, KapasitasHeaders, sql, params, fill);
    // Saved rows carry the cohort they were loaded for.
    for (int row = 1; row < Grid->RowCount(); ++row)
        if (!Grid->Cells(KapasitasId, row).isEmpty())
            Grid->setCell(Angkatan, row, edtAngkatan->text());
}

QStringList TfrmSetupKapasitasVOVU::btnTambahClick()
{
    QStringList failed;
    // Each row is its own statement, so a refused row does not stop the rows after it. The cohort
    // comes from column 4, filled at load, and the five capacities are sent as the cells' text.
    for (int row = 1; row < Grid->RowCount(); ++row) {
        if (Grid->Cells(KapasitasId, row).isEmpty())
            continue; // the blank row of an empty list
        StatementParams p = {{QStringLiteral("progdi_id"), Grid->Cells(KapasitasId, row).toInt()},
                             {QStringLiteral("angkatan"), Grid->Cells(Angkatan, row)}};
        for (int kind = 0; kind < 5; ++kind)
            p.append({QLatin1String(Kinds[kind]), Grid->Cells(Pagi + kind, row)});
        try {
            nativeValue(QStringLiteral("select fn_updatejumlahkapasitascamaru(:progdi_id, :angkatan, :pagi, :sore, "
                                       ":cadangan, :nr, :nrcadangan)"),
                        p);
        } catch (const DatabaseError &) {
            // The programme code names the refused row in the message and in the return value.
            failed.append(Grid->Cells(KapasitasKode, row));
        }
    }
    // With refused codes A1 and B2, the message ends "A1, B2"; with none, the saved message is
    // shown.
    if (failed.isEmpty())
        ShowMsg(QStringLiteral("Data Telah Disimpan"), 1);
    else
        ShowMsg(QStringLiteral("Kapasitas Program Studi Berikut Gagal Disimpan : ") + failed.join(QStringLiteral(", ")), 0);
    return failed;
}
