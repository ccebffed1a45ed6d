/*
 * Lists the admission year's sold forms for the chosen study group, track and filter, with a tick
 * column for validation. Browse, the filter's browse and a chosen filter each reload the grid
 * through loadFormSales and then set every row's tick from f_checked. SELECT ALL only changes the
 * ticks on screen. Save walks the listed rows and writes each tick back as f_checked 1 or 0 by the
 * sale's id, so it acts only on what the last load put in the grid.
 */
#include "admission/registration/unitBrowseCamaru1.h"

#include "admission/registration/formsalefilter.h"
#include "admission/registration/formsalelist.h"
#include "platform/admissionheader.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A function, not a constant: the sale columns are a constant of another unit.
QStringList validationHeaders()
{
    // No and VALIDASI come first and ID last, so ColId, which is 10, holds the ID only while
    // FormSaleColumns has eight entries (2 + 8 = 10).
    return QStringList{QStringLiteral("No"), QStringLiteral("VALIDASI")} + FormSaleColumns + QStringList{QStringLiteral("ID")};
}
} // namespace

TfrmEditPenjualanFormulir1::TfrmEditPenjualanFormulir1(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEditPenjualanFormulir1", QStringLiteral("Validasi Penjualan Formulir"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    Filter = new TFormSaleFilter(this, TFormSaleFilter::WithLocation);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    cekAll = new QCheckBox(QStringLiteral("SELECT ALL"), this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    for (QWidget *w : std::initializer_list<QWidget *>{btnBrowse, btnSimpan, cekAll, btnBatal})
        Filter->row()->addWidget(w, 0, Qt::AlignBottom);
    Filter->row()->addStretch();
    layout->addWidget(Filter);
    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    Grid->setBanding(false);
    // Load gives dataset record r the tick of grid row r + 1, which holds only while the rows keep
    // the query's order, so a click must not sort them.
    Grid->setSortOnClick(false);
    Grid->setColAlignment(ColNomor, Qt::AlignLeft | Qt::AlignVCenter);
    // A deadline typed into column 4 stays on screen only: the save writes the ticks.
    Grid->setColEditable(ColTglKembali, true);
    Grid->ResetGrid(validationHeaders());
    Grid->setColWidth(ColId, 0);
    layout->addWidget(Grid, 1);

    Header->setYear(AdmissionYear());

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadFormSalesForValidation(); });
    onSignal(Filter, &TFormSaleFilter::browse, this, [this] { LoadFormSalesForValidation(); });
    onSignal(Filter, &TFormSaleFilter::filterChosen, this, [this] { LoadFormSalesForValidation(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    // Sets the ticks only; nothing is written until Save.
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColValidasi, on); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEditPenjualanFormulir1::LoadFormSalesForValidation()
{
    // checkColumn turns VALIDASI into the column of check boxes that Load and Save read.
    GridFill fill = formSaleFill(ColId, ColNomor);
    fill.checkColumn = ColValidasi;
    // The statement ends in "and ", so the filter's condition must supply the last predicate,
    // followed by the ordering it is given.
    const Dataset rows = loadFormSales(
        Grid, validationHeaders(),
        QStringLiteral("select * from t_penjualanformulir where f_angkatan = :angkatan and f_jalurmasuk = :jalurmasuk "
                       "and  f_kelompokstudi = :kelompok and ") +
            Filter->condition(QStringLiteral("order by  f_tgldaftar,f_nomorkwitansi asc")),
        Filter->params(Header->year()), fill);
    // Set again after the load, as in the constructor, so the id stays in the grid for Save but
    // out of sight.
    Grid->setColWidth(ColId, 0);
    if (Grid->IsEmptyList())
        return;
    // Every value but "0" shows a tick, an empty one included: a sale nobody has judged
    // yet is taken as validated.
    const int checked = rows.fieldIndex(QStringLiteral("f_checked"));
    for (int r = 0; r < rows.RecordCount(); ++r)
        Grid->SetCheckBoxState(ColValidasi, r + 1, rows.cell(r, checked).asString() != u"0");
}

// Every listed row is written, ticked or not; a row without an id (the empty list's
// blank row) is skipped.
void TfrmEditPenjualanFormulir1::Save()
{
    BatchWalk walk;
    // The walk also visits rows without an id, and the callback skips those itself.
    walk.requireId = false;
    walk.waitText = QStringLiteral("Simpan Validasi");
    walkRows(*Grid, walk, [this](int row) {
        const QString id = Grid->Cells(ColId, row).trimmed();
        if (id.isEmpty())
            return;
        // The tick becomes 1 or 0, and the id text is sent as a number.
        execOdbc(QStringLiteral("update  t_penjualanformulir set f_checked = :checked where f_penjualanformulir_id = :id"),
                 {{QStringLiteral("checked"), Grid->GetCheckBoxState(ColValidasi, row) ? 1 : 0},
                  {QStringLiteral("id"), id.toLongLong()}});
    });
}
