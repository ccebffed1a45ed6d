/*
 * Builds the base window shared by the fee-type desks: a NIM row with the picker and the period
 * combos, a read-only student pane beside a 120×160 photo, the fee-type grid and a button row.
 * connectStudentNumber ties the NIM field and the picker to LoadStudent, and a change of student
 * to ResetStudentInfo. LoadStudent empties the grid through prepareGrid, runs the lookup, and only
 * when it succeeds fills the grid and calls the studentLoaded hook. Subclasses add fields through
 * pane() and buttons through buttons(), and can swap the grid through prepareGrid and fillGrid.
 * FillFeeTypeGrid shows each fee type's bill and payment for the loaded student and chosen period.
 */
#include "finance/feetypedesk.h"

#include "finance/studentlookup.h"
#include "platform/handlers.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "selectors/unitLibrary.h"
#include "database/textroutines.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column 1 holds the fee type's id and is kept at width 0; columns 3 and 4 are the amounts,
// aligned right in the constructor.
const QStringList FeetypedeskHeaders = {QStringLiteral("NO"), QStringLiteral("ID JENIS KEUANGAN"),
                                        QStringLiteral("JENIS TAGIHAN"), QStringLiteral("TAGIHAN"),
                                        QStringLiteral("BAYAR")};

QLineEdit *paneEdit(QFormLayout *form, QWidget *owner, const char *name, const QString &label)
{
    QLineEdit *e = addEdit(form, owner, name, label);
    // The pane only shows what a lookup loaded; the operator types nothing here.
    e->setReadOnly(true);
    return e;
}

} // namespace

TFeeTypeDesk::TFeeTypeDesk(QWidget *parent, const char *instance, const QString &caption, const char *windowClass,
                           const QString &processCaption)
    : QWidget(parent), member_(studentLookupMember(windowClass))
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);
    auto *left = new QVBoxLayout;
    top->addLayout(left, 1);

    auto *nimRow = new QHBoxLayout;
    edtNIM = makeEdit(this, "edtNIM", 10, true);
    highlightWhileFocused(edtNIM);
    btnCariMhs = makeButton(this, "btnCariMhs", QStringLiteral(".."));
    nimRow->addWidget(new QLabel(QStringLiteral("N I M"), this));
    nimRow->addWidget(edtNIM);
    nimRow->addWidget(btnCariMhs);
    nimRow->addWidget(new QLabel(QStringLiteral("<ENTER>"), this));
    auto *period = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *pl = new QHBoxLayout(period);
    cmbThakad = new QComboBox(period);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(period);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    pl->addWidget(cmbThakad);
    pl->addWidget(cmbSemester);
    nimRow->addWidget(period);
    nimRow->addStretch();
    left->addLayout(nimRow);

    pane_ = new QFormLayout;
    edtNama = paneEdit(pane_, this, "edtNama", QStringLiteral("N A M A"));
    edtJurusan = paneEdit(pane_, this, "edtJurusan", QStringLiteral("JUR / PROG"));
    edtAngkatan = paneEdit(pane_, this, "edtAngkatan", QStringLiteral("ANGKATAN"));
    edtStatus = paneEdit(pane_, this, "edtStatus", QStringLiteral("STATUS"));
    left->addLayout(pane_);
    fotoMhs = new TPhotoBox(this);
    fotoMhs->setObjectName(QStringLiteral("fotoMhs"));
    fotoMhs->setFixedSize(120, 160);
    top->addWidget(fotoMhs);

    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    Grid->setDefaultRowHeight(20);
    Grid->setSortOnClick(false);
    Grid->setColAlignment(0, Qt::AlignCenter);
    Grid->setColAlignment(1, Qt::AlignCenter);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    buttons_ = new QHBoxLayout;
    btnProses = makeButton(this, "btnProses", processCaption);
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons_->addWidget(btnProses);
    buttons_->addStretch();
    buttons_->addWidget(btnTutup);
    layout->addLayout(buttons_);

    // Filled before any student is loaded: an empty fee-type grid, the period lists and a
    // placeholder photo.
    ResetFeeTypeGrid();
    FillThakadCombo(cmbThakad);
    FillSemesterCawuCombo(cmbSemester);
    showPlaceholderPhoto(fotoMhs);

    // The first callback runs the lookup; the second clears the student pane when the NIM no
    // longer names the loaded student.
    connectStudentNumber(this, edtNIM, btnCariMhs, member_.callerCode, [this] { LoadStudent(); },
                         [this] { ResetStudentInfo(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
}

QString TFeeTypeDesk::studentId() const
{
    // The student's id is held with the name field, which ResetStudentInfo clears through
    // clearLoadedStudent, so no id remains after a reset.
    return loadedStudentId(edtNama);
}

StatementParams TFeeTypeDesk::studentParams() const
{
    // The semester is the combo's position plus 1: the second entry gives 2. An empty student id
    // converts to 0.
    return {{QStringLiteral("thakad"), cmbThakad->currentText()},
            {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
            {QStringLiteral("id"), studentId().toInt()}};
}

void TFeeTypeDesk::ResetStudentInfo()
{
    clearLoadedStudent(edtNama);
    for (QLineEdit *e : {edtJurusan, edtAngkatan, edtStatus})
        e->clear();
    // The subclass hook runs after the desk's own fields are cleared.
    studentCleared();
}

void TFeeTypeDesk::ResetFeeTypeGrid()
{
    Grid->ResetGrid(FeetypedeskHeaders);
    // Auto-sizing would widen the id column again, so its zero width is set after it.
    Grid->AutoSizeColumns(15);
    Grid->setColWidth(1, 0);
}

void TFeeTypeDesk::LoadStudent()
{
    // The grid is emptied before the lookup, so a failed lookup leaves no rows of the previous
    // student; the early return skips fillGrid and studentLoaded.
    prepareGrid();
    showPending();
    StudentLookupControls c;
    c.window = this;
    c.edtNIM = edtNIM;
    c.nameControl = edtNama;
    c.fotoMhs = fotoMhs;
    c.cmbThakad = cmbThakad;
    c.cmbSemester = cmbSemester;
    if (!LoadStudentByNim(member_, c))
        return;
    fillGrid();
    studentLoaded();
}

void TFeeTypeDesk::FillFeeTypeGrid()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_jeniskeuangan_id");
    fill.fields = {{QStringLiteral("f_namajeniskeuangan"), 2}, {QStringLiteral("fn_tagihanmhs"), 3},
                   {QStringLiteral("fn_pembayaranmhs"), 4}};
    fill.margin = 15;
    // Only columns 3 and 4, the bill and the payment, pass through FormatAmount.
    fill.format = [](int column, const Field &f) { return column >= 3 ? FormatAmount(f.asString()) : QString(); };
    // Fields map to columns by name, so fn_tagihanmhs goes to column 3 and fn_pembayaranmhs to
    // column 4 although the query selects the payment first. :perkuliahan is fixed at 1.
    Grid->Fill(FeetypedeskHeaders,
               nativeRows(QStringLiteral(
                              "select f_jeniskeuangan_id, f_namajeniskeuangan,    fn_pembayaranmhs(:mahasiswa_id,  "
                              "f_jeniskeuangan_id, :thakad, cint2( :semester), cint2(:perkuliahan)),    "
                              "fn_tagihanmhs(:mahasiswa_id,  f_jeniskeuangan_id,:thakad, cint2( :semester), "
                              "cint2(:perkuliahan)) from t_jeniskeuangan order by f_jeniskeuangan_id "),
                          {{QStringLiteral("mahasiswa_id"), studentId().toInt()},
                           {QStringLiteral("thakad"), cmbThakad->currentText()},
                           {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
                           {QStringLiteral("perkuliahan"), 1}}),
               fill);
    // Fill auto-sizes with margin 15, so the zero id width and the 150-pixel amount widths are set
    // again afterwards.
    Grid->Renumber();
    Grid->setColWidth(1, 0);
    Grid->setColWidth(3, 150);
    Grid->setColWidth(4, 150);
}

bool TFeeTypeDesk::anyBill() const
{
    if (Grid->IsEmptyList())
        return false;
    // Row 0 is the header, so data rows start at 1; the bill cell (column 3) is compared as text
    // with "0".
    for (int r = 1; r < Grid->RowCount(); ++r)
        if (Grid->Cells(3, r) != u"0")
            return true;
    return false;
}
