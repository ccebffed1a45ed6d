/*
 * Prints a graduate's two-page transcript. TNimLookup finds the student by department, programme
 * and NIM. Its found callback fills the fee, status and graduate data. Its looked callback runs
 * LoadTranskrip, which lists the lettered rows, totals credits and grade points, saves both page
 * snapshots and then reads the predicate and conduct. "&Cetak" passes the student, fee text,
 * status text and whether the grid has rows to printGate, and opens the print menu only when the
 * gate is open. The menu's handlers set PreviewMode before printPage reads it. Each page re-saves
 * its snapshot from the current semester limit before printing.
 */
#include "grades/unitCetakTranskripAlumni.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"
#include "grades/nimlookup.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Column 3 (MATAKULIAH) is left-aligned, and column 12 holds the curriculum semester as a roman
// numeral.
QStringList alumniTranscriptHeaders()
{
    return {QStringLiteral("NO"),       QStringLiteral("ID"),         QStringLiteral("KODEMK"),
            QStringLiteral("MATAKULIAH"), QStringLiteral("SKS"),      QStringLiteral("PERIODE"),
            QStringLiteral("SEMESTER"), QStringLiteral("NILAI"),      QStringLiteral("ASAL NILAI"),
            QStringLiteral("USERNAME"), QStringLiteral("KOMPUTER"),   QStringLiteral("LAST UPDATE"),
            QStringLiteral("SMT MATAKULIAH")};
}

// The transcript rows of the student that carry a letter, with the curriculum semester as
// a roman numeral (empty beyond VIII) and the grade points. A row whose letter is empty
// has no grade: it is neither listed, counted nor printed, as a row without a letter.
QString letteredRows(const QString &extraColumns, const QString &pageCondition, const QString &order)
{
    // The caller's text is spliced in at three places. extraColumns follows the fixed columns, so
    // it must start with a comma. pageCondition follows the letter filter, so it must start with "
    // and". order follows "order by". Example: extraColumns ", x", pageCondition " and
    // f_semestermk <= :batas" and order "f_namamk" give "... fn_kelompokmatakuliah_ikw(...), x
    // from v_transkrip where ... <> '' and f_semestermk <= :batas order by f_namamk".
    return QStringLiteral("select  *, case when f_semestermk = 1 then 'I' when f_semestermk = 2 then 'II' "
                          "when f_semestermk = 3 then 'III' when f_semestermk = 4 then 'IV' "
                          "when f_semestermk = 5 then 'V' when f_semestermk = 6 then 'VI' "
                          "when f_semestermk = 7 then 'VII' when f_semestermk = 8 then 'VIII' end as semester, "
                          "fn_nilaimutu(f_nilaihuruf), fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw)")
         + extraColumns
         + QStringLiteral(" from v_transkrip where f_mahasiswa_id = :mahasiswa_id "
                          "and coalesce(f_nilaihuruf, '') <> ''")
         + pageCondition + QStringLiteral(" order by ") + order;
}

// The page snapshots are ordered by curriculum semester, then course group, then course name. The
// grid orders by semester and name only.
QString pageRows(const QString &extraColumns, const QString &pageCondition)
{
    return letteredRows(extraColumns, pageCondition,
                        QStringLiteral("f_semestermk asc, fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw), f_namamk"));
}

// The chosen programme, NULL while none is chosen: then no student and no level is found.
QVariant chosenProgdi(const TColumnComboBox *cmb)
{
    // Column 0 of the programme combo holds its id; an empty id becomes a null parameter.
    const QString id = cmb->selectedText(0);
    return id.isEmpty() ? QVariant() : QVariant(TextToIntDef0(id));
}

// A read-only edit for shown values; the gate reads its text.
QLineEdit *shownValue(QWidget *parent, const char *name)
{
    QLineEdit *e = makeEdit(parent, name);
    e->setReadOnly(true);
    return e;
}

} // namespace

TfrmCetakTranskripAlumni::TfrmCetakTranskripAlumni(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmCetakTranskripAlumni", QStringLiteral("Cetak Transkrip Alumni"),
                                      &Image1);
    // fn_ipk stores the average it computes, so the predicate read afterwards from the
    // stored average agrees with the average printed.
    Lookup = new TNimLookup(this, 17, QStringLiteral(
        "select f_mahasiswa_id, f_nim, f_nama, fn_statusaktif(f_statusaktif), fn_sisatagihanmhs(f_mahasiswa_id), "
        "initcap(f_namakotalahir) as f_namakotalahir, f_nostls, "
        "fn_cdate(f_tgllahir, 'long') as tgllahir_ind, fn_cdate_abreviation(f_tgllahir) as abr_eng_lahir, "
        "to_char(f_tgllahir, 'DD') as tgl_lahir_eng, to_char(f_tgllahir, 'Month') as bulan_lahir_eng, "
        "to_char(f_tgllahir, 'YYYY') as tahun_lahir_eng, f_tglmasuk, "
        "fn_cdate_abreviation(f_tglmasuk) as abr_tglmasuk, to_char(f_tglmasuk, 'DD') as tgl_tglmasuk_eng, "
        "to_char(f_tglmasuk, 'Month') as bulan_tglmasuk_eng, to_char(f_tglmasuk, 'YYYY') as tahun_tglmasuk_eng, "
        "fn_namaprogdi_ijazah(f_progdi_id) as fn_namaprogdi, fn_namaprogdi_eng(f_progdi_id), "
        "fn_namajurusan_ijazah(f_jurusan_id) as fn_namajurusan, fn_namajurusan_eng(f_jurusan_id), "
        "initcap(fn_gelarjenjang(f_progdi_id)) as fn_gelarjenjang, fn_gelarjenjang_eng(f_progdi_id), "
        "fn_cdate(f_tgllulus, 'long') as tgllulus_ind, fn_cdate_abreviation(f_tgllulus) as abr_eng_lulus, "
        "to_char(f_tgllulus, 'DD') as tgl_lulus_eng, to_char(f_tgllulus, 'Month') as bulan_lulus_eng, "
        "to_char(f_tgllulus, 'YYYY') as tahun_lulus_eng, fn_cdate(f_tglstls, 'long') as tglcetak_ind, "
        "fn_cdate_abreviation(f_tglstls) as abr_eng_tglcetak, to_char(f_tglstls, 'DD') as tgl_tglcetak_eng, "
        "to_char(f_tglstls, 'Month') as bulan_tglcetak_eng, to_char(f_tglstls, 'YYYY') as tahun_tglcetak_eng, "
        "fn_namapejabat('pudir1') as pudir, fn_nippejabat('pudir1') as nip, fn_ipk(f_mahasiswa_id), "
        "f_nomortranskrip from t_mahasiswa where f_nim = :nim and f_progdi_id = :progdi_id"));
    // The lookup's widgets are mirrored into this window's fields, so outside code finds them
    // under these names.
    cmbJurusan = Lookup->cmbJurusan;
    cmbProgdi = Lookup->cmbProgdi;
    edtNIM = Lookup->edtNIM;
    SpeedButton1 = Lookup->SpeedButton1;
    edtNama = Lookup->edtNama;
    btnBrowse = Lookup->btnBrowse;
    edtTagihan = shownValue(this, "edtTagihan");
    edtStatus = shownValue(this, "edtStatus");
    // The limit splits the pages. With a limit of 4, courses of curriculum semesters 1 to 4 go to
    // page 1 and those of semester 5 and beyond go to page 2. Only 3 to 5 can be chosen.
    edtBatas = new QSpinBox(this);
    edtBatas->setObjectName(QStringLiteral("edtBatas"));
    edtBatas->setRange(3, 5);
    edtBatas->setValue(3);
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // Each action is reached only through btnCetakClick's popup, after the gate is open.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Preview Halaman 1"), this, [this] { PreviewHalaman11Click(); })
        ->setObjectName(QStringLiteral("PreviewHalaman11"));
    PopupMenu1->addAction(QStringLiteral("Preview Halaman 2"), this, [this] { PreviewHalaman21Click(); })
        ->setObjectName(QStringLiteral("PreviewHalaman21"));
    PopupMenu1->addAction(QStringLiteral("Cetak Transkrip"), this, [this] { CetakTranskrip1Click(); })
        ->setObjectName(QStringLiteral("CetakTranskrip1"));

    QGridLayout *form = Lookup->form;
    // Each call puts its label and field on the next free row of the lookup's form grid, below the
    // lookup's own rows.
    const auto addRow = [&](const QString &label, QWidget *field) {
        const int row = form->rowCount();
        form->addWidget(new QLabel(label, this), row, 0);
        form->addWidget(field, row, 1);
    };
    addRow(QStringLiteral("TAGIHAN"), edtTagihan);
    addRow(QStringLiteral("STATUS AKAD"), edtStatus);
    addRow(QStringLiteral("SETTING BATAS SEMESTER MK"), edtBatas);
    Lookup->addHeader(layout, {btnCetak, btnKeluar},
                      QStringLiteral("Transkrip bisa dicetak bila tagihan lunas dan sudah lulus"));
    layout->addWidget(Grid, 1);
    Grid->ResetGrid(alumniTranscriptHeaders());

    // The lookup drives the window: a department change clears the list, a found student fills the
    // fields, and a finished lookup loads the transcript. Forgetting the student clears the fee,
    // status and list.
    Lookup->departmentChanged = [this] { Grid->ResetGrid(alumniTranscriptHeaders()); };
    Lookup->found = [this](const Dataset &row) { studentFound(row); };
    Lookup->looked = [this] { LoadTranskrip(); };
    Lookup->forgotten = [this] { forgetStudent(); };
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Called once every callback above is set.
    Lookup->fill();
}

QString TfrmCetakTranskripAlumni::studentId() const
{
    return Lookup->studentId();
}

// Clearing the fee and status texts and the list makes printGate refuse until a new student is
// looked up.
void TfrmCetakTranskripAlumni::forgetStudent()
{
    edtStatus->clear();
    edtTagihan->clear();
    Grid->ResetGrid(alumniTranscriptHeaders());
}

void TfrmCetakTranskripAlumni::LoadDataMahasiswa()
{
    Lookup->lookUp();
}

void TfrmCetakTranskripAlumni::studentFound(const Dataset &row)
{
    // These two texts are the fee and status that printGate judges.
    edtTagihan->setText(row.FieldByName(QStringLiteral("fn_sisatagihanmhs")).asString());
    edtStatus->setText(row.FieldByName(QStringLiteral("fn_statusaktif")).asString());
    // Every value but the predicate, which LoadPredikat reads after the rows.
    const alumni::TwoNames predikat = edtDataMhs.predikat;
    edtDataMhs = alumni::graduateFromRow(row);
    edtDataMhs.predikat = predikat;
}

// Without a found student nothing changes. TotalNilaiMutu is kept as the text of one summed value:
// grade points times credits over the lettered rows. For example, 4 points on 3 credits plus 3
// points on 2 credits gives 18.
void TfrmCetakTranskripAlumni::LoadTranskrip()
{
    if (studentId().isEmpty())
        return;
    Grid->ResetGrid(alumniTranscriptHeaders());
    const StatementParams student = {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())}};
    TotalNilaiMutu = nativeValue(QStringLiteral("select sum(fn_nilaimutu(f_nilaihuruf) * f_sks) as total from "
                                                "v_transkrip where f_mahasiswa_id = :mahasiswa_id "
                                                "and coalesce(f_nilaihuruf, '') <> ''"),
                                 student);
    const Dataset rows = nativeRows(letteredRows(QString(), QString(), QStringLiteral("f_semestermk asc, f_namamk")),
                                    student);
    TotalSks = 0;
    // The rows carry the same letter filter as the sum, so TotalSks covers the same courses; for
    // example, rows of 3 and 2 credits give 5.
    for (int r = 0; r < rows.RecordCount(); ++r)
        TotalSks += int(Field(&rows, rows.fieldIndex(QStringLiteral("f_sks")), r).asInteger());

    GridFill fill;
    fill.idField = QStringLiteral("f_transkrip_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2},      {QStringLiteral("f_namamk"), 3},
                   {QStringLiteral("f_sks"), 4},         {QStringLiteral("f_thakad"), 5},
                   {QStringLiteral("f_semester"), 6},    {QStringLiteral("f_nilaihuruf"), 7},
                   {QStringLiteral("fn_sumbernilai"), 8}, {QStringLiteral("f_username"), 9},
                   {QStringLiteral("f_komputer"), 10},   {QStringLiteral("f_tanggalupdate"), 11},
                   {QStringLiteral("semester"), 12}};
    // Only column 11 (LAST UPDATE) is formatted, and a null stamp shows as empty. Every other
    // column gets an empty string from this hook.
    fill.format = [](int column, const Field &field) {
        if (column != 11)
            return QString();
        return field.isNull() ? QStringLiteral("") : FormatDateTime(QStringLiteral("DD MMM YYYY hh:mm"), field.asDateTime());
    };
    Grid->Fill(alumniTranscriptHeaders(), rows, fill);

    // The snapshots are saved with the limit chosen at this moment. The predicate is read after
    // the lookup's query, whose fn_ipk stored the average that LoadPredikat's f_ipk reads.
    PrepareTranskripHalaman1();
    PrepareTranskripHalaman2();
    LoadPredikat();
    LoadKelakuan();
}

void TfrmCetakTranskripAlumni::PrepareTranskripHalaman1()
{
    // CdsFile is set even when no student is found; the save is then skipped and any earlier file
    // stays as it was.
    CdsFile = QStringLiteral("transkrip_1.cds");
    if (studentId().isEmpty())
        return;
    // Page 1 adds the English group name and keeps the curriculum semesters up to the limit.
    nativeRows(pageRows(QStringLiteral(", fn_namakelompokmatakuliah_ikw_eng(f_matakuliah_id) as kelompok_eng"),
                        QStringLiteral(" and f_semestermk <= :batas")),
               {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())}, {QStringLiteral("batas"), edtBatas->value()}})
        .SaveToFile(PathCds + CdsFile);
}

void TfrmCetakTranskripAlumni::PrepareTranskripHalaman2()
{
    CdsFile = QStringLiteral("transkrip_2.cds");
    if (studentId().isEmpty())
        return;
    // Page 2 keeps the semesters above the limit and adds smt, the curriculum semester's digits
    // followed by the group text, such as "5" then the group.
    nativeRows(pageRows(QStringLiteral(", (f_semestermk || fn_kelompokmatakuliah_ikw(f_kelompokmatakuliah_ikw)) as smt, "
                                       "fn_namakelompokmatakuliah_ikw_eng(f_matakuliah_id) as kelompok_eng"),
                        QStringLiteral(" and f_semestermk > :batas")),
               {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())}, {QStringLiteral("batas"), edtBatas->value()}})
        .SaveToFile(PathCds + CdsFile);
}

void TfrmCetakTranskripAlumni::LoadPredikat()
{
    if (studentId().isEmpty())
        return;
    // The predicates are computed from the stored f_ipk, in Indonesian and English.
    const Dataset rs = readNativeRow(QStringLiteral("select fn_predikatlulusan_ind(f_ipk), fn_predikatlulusan_eng(f_ipk) "
                                                    "from t_mahasiswa where f_mahasiswa_id = :mahasiswa_id"),
                                     {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())}});
    // When no row is found, the previous predicate stays in edtDataMhs.
    if (!rs.IsEmpty())
        edtDataMhs.predikat = {rs.Fields(0).asString(), rs.Fields(1).asString()};
}

void TfrmCetakTranskripAlumni::LoadKelakuan()
{
    // The conduct slots are emptied first, so a student with fewer passed semesters leaves the
    // later slots blank.
    edtKelakuan = {};
    // The behaviour of the passed semesters ('L' pass, 'LP' pass on probation), the first
    // eight in period order.
    const Dataset rs = nativeRows(QStringLiteral("select f_mahasiswa_id, f_thakad, f_semester, f_kelakuan from "
                                                 "t_mahasiswahistori where f_mahasiswa_id = :mahasiswa_id and "
                                                 "f_statuslulus in ('L', 'LP') order by f_thakad, f_semester"),
                                  {{QStringLiteral("mahasiswa_id"), TextToInt(studentId())}});
    const int kelakuan = rs.fieldIndex(QStringLiteral("f_kelakuan"));
    // Rows beyond the number of slots are dropped.
    for (int r = 0; r < rs.RecordCount() && r < int(edtKelakuan.size()); ++r)
        edtKelakuan[size_t(r)] = Field(&rs, kelakuan, r).asString();
}

void TfrmCetakTranskripAlumni::btnCetakClick()
{
    // Every outcome but Open ends the click. NoStudent ends it silently; the others end it with
    // their message.
    switch (alumni::printGate(studentId(), edtTagihan->text(), edtStatus->text(), !Grid->IsEmptyList())) {
    case alumni::Gate::NoStudent:
        return;
    case alumni::Gate::FeesOwed:
        ShowMsg(QStringLiteral("Mahasiswa masih memiliki tagihan keuangan yang belum lunas"), 0);
        return;
    case alumni::Gate::NotGraduated:
        ShowMsg(QStringLiteral("Mahasiswa Belum LULUS"), 0);
        return;
    case alumni::Gate::NoCourses:
        ShowMsg(alumni::noCoursesMessage(edtDataMhs.nim, edtNama->text()), 0);
        return;
    case alumni::Gate::Open:
        // The menu opens at the mouse; the chosen action does the printing.
        PopupMenu1->popup(QCursor::pos());
        return;
    }
}

void TfrmCetakTranskripAlumni::PreviewHalaman11Click()
{
    // Page 1 is re-saved before the preview, so a limit changed since the lookup applies to this
    // preview.
    PreviewMode = true;
    PrepareTranskripHalaman1();
    PrintTranskripHalaman1();
}

void TfrmCetakTranskripAlumni::PreviewHalaman21Click()
{
    // Page 2 is re-saved before the preview, for the same reason as page 1.
    PreviewMode = true;
    PrepareTranskripHalaman2();
    PrintTranskripHalaman2();
}

void TfrmCetakTranskripAlumni::CetakTranskrip1Click()
{
    // Both snapshots are saved before either page prints, both with the same limit.
    PreviewMode = false;
    PrepareTranskripHalaman1();
    PrepareTranskripHalaman2();
    // Page 2 prints only when page 1's print returns true.
    if (PrintTranskripHalaman1())
        PrintTranskripHalaman2();
}

bool TfrmCetakTranskripAlumni::printPage(const QString &reportFile, const QString &cdsFile,
                                         const alumni::Variables &variables,
                                         const std::function<void(TfrReport &)> &memos)
{
    // ReportFile and CdsFile keep the names of the last page sent to print.
    ReportFile = reportFile;
    CdsFile = cdsFile;
    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsParent"), &cdsParent, QString()}};
    job.variables = variables;
    // The memo hook runs before the report is prepared, to append the date lines.
    job.beforePrepare = memos;
    // The output follows the PreviewMode set by the menu handler that called.
    job.output = PreviewMode ? SnapshotPrintJob::Output::Preview : SnapshotPrintJob::Output::PrintDialog;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

bool TfrmCetakTranskripAlumni::PrintTranskripHalaman1()
{
    // The graduate is copied and captured by value, so the hook uses the values read at this call.
    const alumni::Graduate g = edtDataMhs;
    return printPage(QStringLiteral("rptTranskrip_1.frf"), QStringLiteral("transkrip_1.cds"),
                     alumni::pageOneVariables(g, edtNama->text()), [g](TfrReport &r) {
                         alumni::appendDateLine(r, QStringLiteral("memoTTL"), alumni::birthLine(g));
                         alumni::appendDateLine(r, QStringLiteral("memoTglMasuk"), alumni::entryLine(g));
                         alumni::appendDateLine(r, QStringLiteral("memoTglLulus"), alumni::graduationLine(g));
                     });
}

bool TfrmCetakTranskripAlumni::PrintTranskripHalaman2()
{
    // The study level comes from v_progdi for the chosen programme and goes into page 2's
    // variables.
    const QString level = nativeValue(QStringLiteral("select f_jenjangstudi from v_progdi where f_progdi_id = :progdi_id"),
                                      {{QStringLiteral("progdi_id"), chosenProgdi(cmbProgdi)}});
    const alumni::Graduate g = edtDataMhs;
    return printPage(QStringLiteral("rptTranskrip_2.frf"), QStringLiteral("transkrip_2.cds"),
                     alumni::pageTwoVariables(g, edtNama->text(), TotalSks, TotalNilaiMutu, edtKelakuan, level),
                     [g](TfrReport &r) {
                         alumni::appendDateLine(r, QStringLiteral("memoTglCetak"), alumni::signingLine(g));
                     });
}
