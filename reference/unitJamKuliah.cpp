#include "reference/unitJamKuliah.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList JamKuliahHeaders = {QStringLiteral("NO"), QStringLiteral("HARI"), QStringLiteral("TOTAL JAM KULIAH"),
                             QStringLiteral("ID")};

} // namespace

TfrmJamKuliah::TfrmJamKuliah(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJamKuliah", QStringLiteral("Ubah Total Jam Kuliah Harian"));
    auto *top = new QHBoxLayout;
    Filter = new TAcademicFilterBar(TAcademicFilterBar::Jurusan, this);
    cmbJurusan = Filter->cmbJurusan;
    top->addWidget(Filter, 1);
    top->addStretch(1);
    layout->addLayout(top);
    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    Grid->setSortOnClick(false);
    Grid->setColAlignment(ColHari, Qt::AlignLeft | Qt::AlignVCenter);
    // The hours are a whole number of at most four digits, typed whole: a sign or a fifth
    // digit is refused naming the day's cell, never dropped or cut into other hours.
    const AmountCell hours{.name = [this](int, int row) {
        return QStringLiteral("TOTAL JAM KULIAH ") + Grid->Cells(ColHari, row).trimmed();
    }};
    useNumberEditor(*Grid, ColJam, {.maxDigits = 4, .amount = hours});
    layout->addWidget(Grid, 1);
    auto *buttons = new QHBoxLayout;
    lblCatatan = new QLabel(QStringLiteral("*Minimal 5 Jam Per Hari"), this);
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(lblCatatan);
    buttons->addStretch();
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    onSignal(Filter, &TAcademicFilterBar::changed, this, [this] { LoadList(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    onSignal(btnTutup, &QPushButton::clicked, this, [this] { close(); });
    LoadList();
}

void TfrmJamKuliah::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_namahari");
    fill.fields = {{QStringLiteral("fn_jamkuliah"), ColJam}, {QStringLiteral("f_hari_id"), ColHariId}};
    fillNative(Grid, JamKuliahHeaders, QStringLiteral("select *, fn_jamkuliah(:jurusan_id, f_hari_id) from t_hari order by f_hari_id"),
               Filter->params(), fill);
    Grid->setColWidth(ColHariId, 0);
}

// Mended: each row is stored under its weekday's id, not under its row number, so a
// weekday table whose ids do not run 1, 2, 3 ... still gets its own hours.
void TfrmJamKuliah::Save()
{
    if (Grid->IsEmptyList())
        return;
    QStringList refused;
    for (int row = 1; row < Grid->RowCount(); ++row) {
        if (Grid->Cells(ColJam, row).trimmed().isEmpty())
            Grid->setCell(ColJam, row, QStringLiteral("0"));
        const QString answer = nativeValue(
            QStringLiteral("select fn_prosesjamkuliah(:jurusan_id, cint2(:hari_ke), cint2(:jumlah_jam))"),
            Filter->params() << StatementParams{{QStringLiteral("hari_ke"), Grid->Cells(ColHariId, row)},
                                                {QStringLiteral("jumlah_jam"), Grid->Cells(ColJam, row)}});
        if (!answer.trimmed().isEmpty())
            refused << Grid->Cells(ColHari, row) + QStringLiteral(" : ") + answer;
    }
    // The stored function's refusal is shown, as every refusal of the database is.
    if (!refused.isEmpty())
        ShowMsg(refused.join(QStringLiteral("\r\n")), 0);
}
