/*
 * One window type serving three menu entries, told apart by a Choice that indexes the instance
 * name, caption, export prefix and both report templates. Browse queries the re-registration
 * result of the chosen year, programme and class, saves the rows to a snapshot file and shows
 * them; Export first rewrites that file with only the applicants moved into the class from another
 * original class and builds a report from it, while Print prints from the file as last written.
 * The study-programme entry selects by department and study programme instead of admission
 * programme and group, and every entry but the first carries the telephone column. Any selection
 * change clears the grid and turns Export and Print off until the next Browse.
 */
#include "admission/selection/unitPenerimaanCamaruGugur.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/reregistration.h"
#include "admission/selection/selectionbar.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The first entry: admission programme, no telephone.
TfrmPenerimaanMhsGugur::TfrmPenerimaanMhsGugur(QWidget *parent) : TfrmPenerimaanMhsGugur(parent, Choice::AdmissionProgramme)
{
}

TfrmCetakHasilEvaluasi::TfrmCetakHasilEvaluasi(QWidget *parent)
    : TfrmPenerimaanMhsGugur(parent, Choice::AdmissionProgrammeWithTelephone)
{
}

TfrmCetakHasilEvaluasi1::TfrmCetakHasilEvaluasi1(QWidget *parent) : TfrmPenerimaanMhsGugur(parent, Choice::StudyProgramme)
{
}

TfrmPenerimaanMhsGugur::TfrmPenerimaanMhsGugur(QWidget *parent, Choice choice) : QWidget(parent), choice_(choice)
{
    const std::pair<const char *, const char *> names[] = {
        {"frmPenerimaanMhsGugur", "Browse Hasil Akhir Daftar Ulang"},
        {"frmCetakHasilEvaluasi", "Cetak Hasil Akhir Daftar Ulang"},
        {"frmCetakHasilEvaluasi1", "Cetak Hasil Akhir Daftar Ulang Berdasarkan Program Studi"}};
    // The arrays in this file are all read at int(choice), so their order follows Choice.
    const auto &[instance, caption] = names[int(choice)];
    auto *layout = beginWorkingWindow(this, instance, QString::fromLatin1(caption));
    Bar = new TSelectionBar(this, layout, TSelectionBar::Group);
    if (choice == Choice::StudyProgramme) {
        // The study programme names its group itself.
        Bar->cmbKelompokStudi->setEnabled(false);
        cmbJurusan = new TColumnComboBox(Bar, QStringLiteral("cmbJurusan"));
        Bar->addLabelled(QStringLiteral("JURUSAN"), cmbJurusan);
        cmbProgdi = new TColumnComboBox(Bar, QStringLiteral("cmbProgdi"));
        Bar->addLabelled(QStringLiteral("PROGDI"), cmbProgdi);
        FillJurusanCombo(cmbJurusan);
        fillStudyProgrammes();
        // The class and the filter in a row under the department and the programme.
        Bar->wrap();
    } else {
        // Only the other entries have cmbDiterima; programmeCode, programmeName and params pick
        // whichever selector exists.
        cmbDiterima = addProgrammeSelector(Bar);
        cmbDiterima->setObjectName(QStringLiteral("cmbDiterima"));
    }
    cmbKelas = addClassCombo(Bar, true);
    cmbFilter = addReregistrationFilter(Bar);
    Bar->row()->addStretch();

    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("&Export"));
    btnPrint = makeButton(this, "btnPrint", QStringLiteral("&Print"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    cekOpen = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cekOpen->setObjectName(QStringLiteral("cekOpen"));
    for (QWidget *w : std::initializer_list<QWidget *>{btnBrowse, btnCari, btnExport, btnPrint, cekOpen, btnTutup})
        buttons->addWidget(w);
    buttons->addStretch();
    layout->addLayout(buttons);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    for (int col : {4, 7, 10})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    resetGrid();

    // The department combo exists only on the study-programme entry; a new department refills the
    // programmes.
    if (cmbJurusan)
        onSignal(cmbJurusan, &TColumnComboBox::chosen, this, [this] {
            fillStudyProgrammes();
            resetGrid();
        });
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { resetGrid(); });
    // Selectors this entry did not build are skipped; each present one clears the grid, so Export
    // and Print stay off until Browse reads the list for the current selection.
    for (TColumnComboBox *cmb : {cmbDiterima, cmbProgdi, cmbKelas, cmbFilter})
        if (cmb)
            onSignal(cmb, &TColumnComboBox::chosen, this, [this] { resetGrid(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadReregistrationResult(); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    onSignal(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    // Qt deletes the window when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmPenerimaanMhsGugur::fillStudyProgrammes()
{
    // Without a department (none on file yet) the list stays empty.
    FillColumnCombo5(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || "
                                    "fn_waktukuliah(f_waktukuliah_id) ||  ' ' || fn_lokasikampus(f_lokasikampus_id)) , "
                                    "f_kodepmb, f_lokasikampus_id  from v_progdi where f_jurusan_id = nullif(:jurusan, '')::integer and "
                                    "length(trim(f_kodepmb)) > 0  order by f_waktukuliah_id, f_lokasikampus_id, "
                                    "f_kodeprogdi, f_kodepmb"),
                     {{QStringLiteral("jurusan"), cmbJurusan->selectedText(0)}});
}

void TfrmPenerimaanMhsGugur::resetGrid()
{
    // True for the two printing entries, whose headers carry the telephone.
    Grid->ResetGrid(reregistrationHeaders(choice_ != Choice::AdmissionProgramme));
    btnExport->setEnabled(false);
    btnPrint->setEnabled(false);
}

QString TfrmPenerimaanMhsGugur::programmeCode() const
{
    // Code and name come from columns 1 and 2 of whichever selector this entry built.
    return cmbProgdi ? cmbProgdi->selectedText(1) : cmbDiterima->selectedText(1);
}

QString TfrmPenerimaanMhsGugur::programmeName() const
{
    return cmbProgdi ? cmbProgdi->selectedText(2) : cmbDiterima->selectedText(2);
}

QString TfrmPenerimaanMhsGugur::statement(bool moved) const
{
    // The moved applicants keep the telephone of the windows that show it: their
    // templates print it.
    const QString where = choice_ == Choice::StudyProgramme
                              ? QStringLiteral(" where  f_angkatan = :angkatan   and       f_progditerima = :pilihan and "
                                               "f_kelas = :kelas ")
                              : QStringLiteral(" where  f_angkatan = :angkatan and f_kelompokstudi = :kelompok  and    "
                                               "   f_progditerima = :pilihan and f_kelas = :kelas ");
    // E.g. moved with class A keeps applicants now in A whose original class is not A; rows come
    // by original class, rank, name, then key.
    return reregistrationColumns(choice_ != Choice::AdmissionProgramme) + where +
           (moved ? QStringLiteral("and f_kelas_original <> :kelas_original ") : QString()) +
           (choice_ == Choice::StudyProgramme ? QStringLiteral("  and f_progdi_id = :progdi_id") : QString()) +
           QStringLiteral("  and f_jalurmasuk = 'A' ") + reregistrationStatusClause(cmbFilter, true) +
           QStringLiteral("  order by f_kelas_original, rangking asc, f_nama asc, f_camaru_id");
}

StatementParams TfrmPenerimaanMhsGugur::params(bool moved) const
{
    // The class is bound a second time as :kelas_original only when the moved clause uses it; the
    // group is bound only when the where clause names it.
    StatementParams p{{QStringLiteral("angkatan"), Bar->angkatan()}, {QStringLiteral("kelas"), cmbKelas->selectedText(0)}};
    if (moved)
        p.append({QStringLiteral("kelas_original"), cmbKelas->selectedText(0)});
    if (cmbProgdi) {
        p.append({QStringLiteral("pilihan"), cmbProgdi->selectedText(3)});
        p.append({QStringLiteral("progdi_id"), cmbProgdi->selectedText(0)});
    } else {
        p.append({QStringLiteral("pilihan"), cmbDiterima->selectedText(3)});
        p.append({QStringLiteral("kelompok"), Bar->kelompok()});
    }
    return p;
}

void TfrmPenerimaanMhsGugur::LoadReregistrationResult()
{
    resetGrid();
    // The rows are saved before being shown, since Print reads this file, not the grid.
    const Dataset rows = odbcRows(statement(false), params(false));
    rows.SaveToFile(PathCds + acceptanceSnapshot());
    showReregistrationRows(Grid, rows, choice_ != Choice::AdmissionProgramme, false);
    btnExport->setEnabled(true);
    btnPrint->setEnabled(true);
}

void TfrmPenerimaanMhsGugur::SaveMovedApplicants()
{
    // Overwrites Browse's snapshot with the moved applicants only, so a Print after an Export
    // prints them instead of the full list.
    odbcRows(statement(true), params(true)).SaveToFile(PathCds + acceptanceSnapshot());
    btnExport->setEnabled(true);
    btnPrint->setEnabled(true);
}

namespace {
// Per entry: file-name prefix, export template and print template; the first entry prints with a
// different template from the one it exports with.
const char *const GugurExportPrefix[] = {"DAFTARULANG_", "HASIL_DAFTARULANG_", "HASIL_DAFTARULANG_"};
const char *const GugurExportTemplate[] = {"rptRangkingCamaruDaftarUlang3.frf", "rptRangkingCamaruDaftarUlang4.frf",
                                           "rptRangkingCamaruDaftarUlang5.frf"};
const char *const GugurPrintTemplate[] = {"rptRangkingCamaruDaftarUlang2.frf", "rptRangkingCamaruDaftarUlang4.frf",
                                          "rptRangkingCamaruDaftarUlang5.frf"};
} // namespace

bool TfrmPenerimaanMhsGugur::btnExportClick()
{
    SaveMovedApplicants();
    // E.g. on the first entry: "DAFTARULANG_" then the programme code, class text, filter value
    // and year, joined by underscores.
    const QString stem = QLatin1String(GugurExportPrefix[int(choice_)]) + programmeCode() + QStringLiteral("_") +
                         cmbKelas->selectedText(1) + QStringLiteral("_") + cmbFilter->selectedText(0) +
                         QStringLiteral("_") + Bar->angkatan();
    // The report's progdi variable is the upper-cased programme name, a dash and the class text,
    // quoted for the report.
    return ExportReportToExcel(
        frReport1, cdsClient, stem, acceptanceSnapshot(), QString::fromLatin1(GugurExportTemplate[int(choice_)]),
        {{QStringLiteral("progdi"), QuotedStr(programmeName().toUpper() + QStringLiteral("-") + cmbKelas->selectedText(1))}},
        cekOpen->isChecked());
}

bool TfrmPenerimaanMhsGugur::btnPrintClick(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    // Print uses this entry's print template on the snapshot file, binding cdsClient under its own
    // name; output and exportPath pass through unchanged.
    job.reportFile = QString::fromLatin1(GugurPrintTemplate[int(choice_)]);
    job.cdsFile = acceptanceSnapshot();
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient}};
    job.variables = {
        {QStringLiteral("progdi"), QuotedStr(programmeName().toUpper() + QStringLiteral("-") + cmbKelas->selectedText(1))},
        {QStringLiteral("filter"), QuotedStr(cmbFilter->selectedText(0).toUpper())}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
