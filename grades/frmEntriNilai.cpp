/*
 * Runs the academic office's mark entry for one schedule row. The staff chain picks the class, and
 * LoadNilaiGrid loads its students' marks through the shared mark-entry base. LoadBatasInputNilai
 * then reads the period's grade-entry dates and makes the mark columns editable only when the
 * opening day falls inside them. UTS mode hides the task, UAS, total and letter columns and allows
 * only the UTS column. After the weights dialog saves, weightsSaved reloads the header and the
 * grid.
 */
#include "grades/frmEntriNilai.h"

#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/markentrygrid.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "platform/clock.h"
#include "selectors/classchain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit *hiddenableDate(QWidget *parent, const char *name)
{
    auto *d = new TDatePicker(parent, QString::fromLatin1(name));
    d->setCalendarPopup(false);
    return d;
}

} // namespace

TfrmInputNilai::TfrmInputNilai(QWidget *parent) : TMarkEntryWindow("frmInputNilai", QStringLiteral("Input / Edit Nilai"), parent)
{
    Chain = addStaffChain();
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("JENIS UJIAN"), this));
    cmbJenisUjian = new QComboBox(this);
    cmbJenisUjian->setObjectName(QStringLiteral("cmbJenisUjian"));
    cmbJenisUjian->addItems({QStringLiteral("UTS"), QStringLiteral("UAS")});
    row->addWidget(cmbJenisUjian);
    auto *periode = new QGroupBox(QStringLiteral("PERIODE ENTRI NILAI"), this);
    // The date group is disabled, so the entry dates are shown but cannot be changed.
    periode->setEnabled(false);
    auto *pl = new QHBoxLayout(periode);
    edtToday = hiddenableDate(this, "edtToday");
    // The hidden picker holds the opening day that every later check compares against.
    edtToday->hide();
    edtTglBuka = hiddenableDate(periode, "edtTglBuka");
    edtTglTutup = hiddenableDate(periode, "edtTglTutup");
    pl->addWidget(new QLabel(QStringLiteral("TANGGAL"), periode));
    pl->addWidget(edtTglBuka);
    pl->addWidget(new QLabel(QStringLiteral("s/d"), periode));
    pl->addWidget(edtTglTutup);
    row->addWidget(periode);
    top_->addLayout(row);
    useMarksEntry(row, [this] { return new TfrmBobotNilai(*this, this); });

    // "Today" is the day the window opened, for its whole life.
    edtToday->setDate(workstationClock().today());
    // Both dates start ten days before today, a range that leaves today out, so entry stays closed
    // until a limits row is found.
    edtTglBuka->setDate(edtToday->date().addDays(-10));
    edtTglTutup->setDate(edtToday->date().addDays(-10));

    bindStaffSelectors(Chain, [this] { ResetNilaiGrid(); }, [this] { LoadJadwalCombo(); }, [this] { LoadNilaiGrid(); });
    onSignal(cmbJenisUjian, &QComboBox::activated, this, [this] { LoadNilaiGrid(); });

    // The chain has filled the year and teaching mode before this first load, so the
    // window opens on the active period's schedule rows.
    ResetNilaiGrid();
    LoadJadwalCombo();
    LoadNilaiGrid();
}

bool TfrmInputNilai::utsMode() const
{
    // Index 0 is "UTS".
    return cmbJenisUjian->currentIndex() == 0;
}

void TfrmInputNilai::ResetNilaiGrid()
{
    Grid->ResetGrid(marksHeaders());
    // The id and saved-flag columns stay in the grid but get no width.
    Grid->setColWidth(ColId, 0);
    Grid->setColWidth(ColFlag, 0);
    edtTotalpertemuan->setText(QStringLiteral("Total Tatap Muka : - kali"));
    LoadBobotHeader();
}

void TfrmInputNilai::LoadBobotHeader()
{
    loadWeightsHeader(edtTotalpertemuan);
}

void TfrmInputNilai::LoadJadwalCombo()
{
    loadStaffJadwal(*Chain);
}

void TfrmInputNilai::LoadNilaiGrid()
{
    // With no schedule row selected, the grid stays as it was reset.
    if (jadwalId().isEmpty())
        return;
    loadMarks(QStringLiteral("f_nama"));
    LoadBobotHeader();
    // UTS mode hides these columns again on every load.
    if (utsMode())
        for (int c : {ColTugas, ColUas, ColTotal, ColHuruf})
            Grid->setColWidth(c, 0);
    LoadBatasInputNilai();
}

void TfrmInputNilai::LoadBatasInputNilai()
{
    const QDate today = edtToday->date();
    // Resets the dates for each load, so a class whose period has no t_batasinputnilai row is
    // closed. For example, opened on the 20th, both dates become the 10th: 10 <= 20 holds but 20
    // <= 10 fails.
    edtTglBuka->setDate(today.addDays(-10));
    edtTglTutup->setDate(today.addDays(-10));
    const Dataset rs = readNativeRow(
        QStringLiteral("select * from t_batasinputnilai where (f_thakad, f_semester, f_perkuliahan, "
                       "f_programpendidikan) = (:thakad, :semester, :perkuliahan, :programpendidikan)"),
        {{QStringLiteral("thakad"), Chain->thakad()},
         {QStringLiteral("semester"), Chain->semester()},
         {QStringLiteral("perkuliahan"), Chain->perkuliahan()},
         {QStringLiteral("programpendidikan"), Chain->programmeType()}});
    if (!rs.IsEmpty()) {
        const bool uts = utsMode();
        // The exam type decides which pair of limit columns is read.
        edtTglBuka->setDate(rs.FieldByName(uts ? QStringLiteral("f_batasawaluts") : QStringLiteral("f_batasawaluas")).asDate());
        edtTglTutup->setDate(rs.FieldByName(uts ? QStringLiteral("f_batasakhiruts") : QStringLiteral("f_batasakhiruas")).asDate());
    }
    // Both limit days count as open.
    GradeEntryOpen = edtTglBuka->date() <= today && today <= edtTglTutup->date();
    applyEditable();
}

void TfrmInputNilai::applyEditable()
{
    // In UTS mode only the UTS column can be edited, and nothing can be edited while entry is
    // closed.
    Grid->setColEditable(ColTugas, GradeEntryOpen && !utsMode());
    Grid->setColEditable(ColUts, GradeEntryOpen);
    Grid->setColEditable(ColUas, GradeEntryOpen && !utsMode());
}

void TfrmInputNilai::weightsSaved()
{
    LoadBobotHeader();
    LoadNilaiGrid();
}
