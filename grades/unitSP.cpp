/*
 * Lists the students whose absence in one period falls inside a warning level's band. The level
 * taken from warningLevel fixes the captions and the minute bounds, and the filter bar supplies
 * programme, academic year and semester. LoadCalonPenerimaSP fills the grid with each student's
 * summed leave, sickness, absent hours, late minutes and total absence minutes. Any filter change
 * empties the grid, while choosing a programme or pressing Browse reloads it. TfrmSP_Cetak reuses
 * the same window with a hint line and opens the letter dialog for a double-clicked student,
 * passing the level and the current selections.
 */
#include "grades/unitSP.h"

#include "database/formatting.h"
#include "database/messages.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Nine columns. The fill map of LoadCalonPenerimaSP writes columns 2 to 8, and clearGrid resets
// the grid to these headers.
QStringList spHeaders()
{
    return {QStringLiteral("NO"),    QStringLiteral("ID"),    QStringLiteral("NIM"),
            QStringLiteral("NAMA"),  QStringLiteral("IZIN"),  QStringLiteral("SAKIT"),
            QStringLiteral("ALPA"),  QStringLiteral("TERLAMBAT"), QStringLiteral("TOTAL \nMANGKIR")};
}

// The band of a level as the having-clause of the candidate list; the bounds are the
// level's own numbers, never operator text.
QString spRangeCondition(const WarningLevel &level)
{
    // Absence minutes are absent hours times 45 plus late minutes. For example, 20 hours and 30
    // late minutes give 930, which lies in level 1's band of 675 up to 1350.
    QString c = QStringLiteral(" and (sum(b.f_jam_alpha*45)+sum(b.f_terlambat)) >= %1 ").arg(level.minMinutes);
    // Level 3's -1 leaves the band open above, so every total from 1665 upwards counts.
    if (level.maxMinutes >= 0)
        c += QStringLiteral(" and (sum(b.f_jam_alpha*45)+sum(b.f_terlambat)) < %1 ").arg(level.maxMinutes);
    return c;
}

} // namespace

const WarningLevel &warningLevel(int level)
{
    // Each excluded upper bound is the next level's lower bound, so the bands do not overlap; a
    // total of exactly 1350 falls in level 2 only.
    static const WarningLevel levels[] = {
        {1, QStringLiteral("Browse Calon Penerima Surat Peringatan Pertama"),
         QStringLiteral("Cetak Surat Peringatan Pertama"), QStringLiteral("Cetak SP-1"), 675, 1350, false},
        {2, QStringLiteral("Browse Calon Penerima Surat Peringatan Kedua"),
         QStringLiteral("Cetak Surat Peringatan Kedua"), QStringLiteral("Cetak SP-2"), 1350, 1665, false},
        {3, QStringLiteral("Browse Calon Penerima Surat Peringatan Ketiga"),
         QStringLiteral("Cetak Surat Peringatan Ketiga"), QStringLiteral("Cetak SP-3"), 1665, -1, true},
    };
    // Out-of-range levels are clamped: 0 gives level 1 and 5 gives level 3. The table is static,
    // so the references returned here stay valid for the program's life.
    return levels[qBound(1, level, 3) - 1];
}

TfrmSP::TfrmSP(QWidget *parent, int level, bool printList) : QWidget(parent), level_(warningLevel(level))
{
    // For example, level 2 is registered as frmSP2_Cetak as a print list and as frmSP2 as a
    // browse.
    const QString instance = printList ? QStringLiteral("frmSP%1_Cetak").arg(level_.level)
                                       : QStringLiteral("frmSP%1").arg(level_.level);
    auto *layout = beginWorkingWindow(this, instance.toLatin1().constData(),
                                      printList ? level_.printCaption : level_.browseCaption, &Image1);
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi |
                                           TAcademicFilterBar::Thakad | TAcademicFilterBar::Semester,
                                       this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI "));
    // These are the bar's own combo boxes, not separate widgets.
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbThakad = filterBar->cmbThakad;
    cmbSemester = filterBar->cmbSemester;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    // The buttons have a row of their own under the list: the selectors' row keeps its room
    // for the department's and programme's names.
    layout->addWidget(filterBar);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    if (printList) {
        auto *hint = new QLabel(QStringLiteral("Untuk Mencetak SP-%1 Klik Ganda Record Mahasiswa").arg(level_.level), this);
        hint->setObjectName(QStringLiteral("lblHint"));
        layout->addWidget(hint);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnBrowse);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);
    // Shows the headers before any browse.
    clearGrid();

    onSignal(filterBar, &TAcademicFilterBar::changed, this, [this] { clearGrid(); });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadCalonPenerimaSP(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadCalonPenerimaSP(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmSP::clearGrid()
{
    Grid->ResetGrid(spHeaders());
}

QString TfrmSP::thakad() const
{
    return cmbThakad->currentText();
}

int TfrmSP::semester() const
{
    // With no semester chosen the index is -1, so the result is 0.
    return cmbSemester->currentIndex() + 1;
}

QString TfrmSP::periodText() const
{
    return cmbThakad->currentText() + u' ' + cmbSemester->currentText();
}

void TfrmSP::LoadCalonPenerimaSP()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},       {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_izin"), 4},      {QStringLiteral("f_sakit"), 5},
                   {QStringLiteral("f_jam_alpha"), 6}, {QStringLiteral("f_terlambat"), 7},
                   {QStringLiteral("total"), 8}};
    // Rows are grouped per student and period and kept only for the chosen period. A student also
    // needs fn_skssemester above 0, active status code A, a row in v_krsmhs for the period, the
    // chosen programme and a total inside the level's band. Rows are ordered by NIM.
    fillNative(Grid, spHeaders(),
               QStringLiteral("   select distinct a.f_mahasiswa_id,a.f_nim, a.f_nama ,    sum(b.f_izin) as f_izin,    "
                              "sum(b.f_sakit) as f_sakit,    sum(b.f_jam_alpha) as f_jam_alpha,    sum(b.f_terlambat) as "
                              "f_terlambat,    sum(b.f_jam_alpha*45)+sum(b.f_terlambat) as total   from t_mahasiswa a   "
                              "left join t_mahasiswaabsensi b on a.f_mahasiswa_id = b.f_mahasiswa_id   where "
                              "fn_skssemester(a.f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) > 0   group by  "
                              "a.f_mahasiswa_id , a.f_nim, a.f_nama,b.f_thakad , b.f_semester, a.f_progdi_id    having "
                              "(b.f_thakad , b.f_semester) = (:thakad, cint2(:semester))   and "
                              "fn_statusaktifmhs_kode(a.f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'  ") +
                   spRangeCondition(level_) +
                   QStringLiteral("  and exists (select distinct f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = "
                                  "a.f_mahasiswa_id and (f_thakad, f_semester) = (:thakad,:semester) )   and "
                                  "a.f_progdi_id = :progdi_id   order by  a.f_nim asc "),
               {{QStringLiteral("progdi_id"), TextToIntDef0(cmbProgdi->selectedText(0))},
                {QStringLiteral("thakad"), thakad()},
                {QStringLiteral("semester"), semester()}},
               fill);
}

TfrmSP_Cetak::TfrmSP_Cetak(QWidget *parent, int level) : TfrmSP(parent, level, true)
{
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) {
        // A row without an id in the hidden ID column opens nothing.
        if (Grid->Cells(1, row).isEmpty())
            return;
        // Moves the selection to the clicked row's NIM cell.
        Grid->setCurrentCell(2, row);
        // The key takes the year and semester from the selectors as they are at the time of the
        // double-click.
        const WarningLetterKey key{TfrmSP::level(), Grid->Cells(1, row), thakad(), semester(), periodText()};
        showModalAndFree(new TfrmSP_Cetak1(key, this));
    });
}
