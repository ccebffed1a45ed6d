/*
 * Shows one class's attendance sums for one lecture week, one row per student sorted by NIM, and
 * opens that student's day-by-day attendance of the week on a double-click. The class chain, the
 * week combo, the week dates and the week query with its parameters are inherited from the
 * compensation-week window. This window adds no extra select columns, only its sort and the
 * mapping of result fields onto the columns of kompensasiHeaders. Any change of department,
 * programme, semester or week clears the grid, so rows are never shown against another selection
 * until Browse loads again.
 */
#include "students/unitKompensasi.h"

#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"
#include "students/unitDetailAbsensi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList kompensasiHeaders()
{
    // The position of each header is the column index used by the field map in LoadList and by
    // ColId, so reordering here means changing both.
    return {QStringLiteral("NO"),    QStringLiteral("ID"),          QStringLiteral("NIM"),
            QStringLiteral("NAMA"),  QStringLiteral("IZIN"),        QStringLiteral("SAKIT"),
            QStringLiteral("ALPA"),  QStringLiteral("TERLAMBAT"),   QStringLiteral("KOMPEN IZIN"),
            QStringLiteral("KOMPEN T.IZIN")};
}

} // namespace

TfrmKompensasi::TfrmKompensasi(QWidget *parent)
    : TCompensationWeekWindow(parent, "frmKompensasi", QStringLiteral("Browse Kompensasi Mahasiswa"))
{
    auto *hint = new QLabel(QStringLiteral("Klik Ganda Untuk Melihat Detail Absensi"), this);
    hint->setObjectName(QStringLiteral("Label1"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    row_->addWidget(hint);
    row_->addWidget(btnBrowse);
    row_->addWidget(btnKeluar);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    static_cast<QVBoxLayout *>(layout())->addWidget(Grid, 1);
    resetGrid();

    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Semester)
            FillNumberCombo(Chain->cmbSemesterMK);
        if (part == TClassChain::Jurusan || part == TClassChain::Progdi || part == TClassChain::Semester)
            resetGrid();
    });
    onSignal(cmbMinggu, &QComboBox::activated, this, [this] {
        resetGrid();
        LoadWeekDates();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // The row comes from the grid's current row rather than the lambda's argument; the key pairs
    // that row's student id with the chosen week text, academic year and semester.
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int) {
        const WeekAttendanceKey key{Grid->Cells(ColId, Grid->Row()).toInt(), cmbMinggu->currentText(), Chain->thakad(),
                                    Chain->semester()};
        showModalAndFree(new TfrmDetailAbsensi(key, this));
    });
}

void TfrmKompensasi::resetGrid()
{
    Grid->ResetGrid(kompensasiHeaders());
}

void TfrmKompensasi::LoadList()
{
    const QString sql = weekSql(QString(), QStringLiteral("a.f_nim asc "));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},           {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_izin"), 4},          {QStringLiteral("f_sakit"), 5},
                   {QStringLiteral("f_jam_alpha"), 6},     {QStringLiteral("f_terlambat"), 7},
                   {QStringLiteral("f_kompensasi_izin"), 8}, {QStringLiteral("f_kompensasi_mangkir"), 9}};
    fillNative(Grid, kompensasiHeaders(), sql, weekParams(sql), fill);
}
