/*
 * Browses new applicants of one study group, programme and entry track in a grid, and opens each
 * one in TfrmTambahCamaru. The constructor fills the three combos. Choosing a group refills the
 * programmes, and choosing a programme or track clears the grid and decides whether Tambah is
 * enabled. BrowseApplicants picks a statement by the track's combo position and saves the rows to
 * PathCds plus editcamaru.cds, which Print later reads. It then fills the grid, with the id kept
 * in a zero-width column. When CallerCode is 1 the window is read only: Tambah and Hapus are
 * hidden, the delete column is zero width, and the editor's GroupBox1 is disabled.
 */
#include "admission/registration/unitEditCamaru.h"

#include "admission/registration/unitTambahCamaru.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString ApplicantCds = QStringLiteral("editcamaru.cds");

// Column titles in grid order. The Col constants index into this order, and the list's size sets
// how many columns get an alignment in the constructor.
const QStringList &applicantHeaders()
{
    static const QStringList headers = {
        QStringLiteral("NO"),         QStringLiteral("ID"),     QStringLiteral("DELETE"),
        QStringLiteral("NAMA"),       QStringLiteral("PILIHAN KE"), QStringLiteral("NO UJIAN"),
        QStringLiteral("NO KWITANSI"), QStringLiteral("SMU"),   QStringLiteral("ALAMAT"),
        QStringLiteral("KOTA"),       QStringLiteral("NOTELEPON"), QStringLiteral("USER ENTRI"),
        QStringLiteral("KOMPUTER"),   QStringLiteral("TGL ENTRI")};
    return headers;
}

// The list statement of a track position; empty where the position has none.
QString applicantSelect(int track)
{
    // Position 0 lists applicants who named the programme among any of their three choices.
    // pilihanke records which choice it was; for example, f_pilihan_dua equal to :pilihan gives 2.
    // Rows are ordered by characters 2 to 6 of the receipt number.
    if (track == 0)
        return QStringLiteral(
            "select   CASE WHEN f_pilihan_satu = :pilihan then 1               WHEN f_pilihan_dua = :pilihan then 2  "
            "             WHEN f_pilihan_tiga = :pilihan then 3 END as pilihanke,   fn_namatempat(f_kodetempat) as "
            "tempatlahir,fn_namasmu(f_kodesmu),  * from t_camaru where f_kelompokstudi = :kelompok and f_angkatan = "
            ":angkatan and f_jalurmasuk = :jalurmasuk and ( f_pilihan_satu = :pilihan OR f_pilihan_dua = :pilihan OR "
            "f_pilihan_tiga = :pilihan) order by substr(f_nomorkwitansi,2,5)");
    // Positions 1 to LastListedTrack list applicants accepted into the programme (f_progditerima),
    // with pilihanke set to a fixed label. Position 1 gives 'JSP'. Because label has three
    // entries, LastListedTrack must not exceed 3.
    const char *label[] = {"JSP", "KJS", "UBER"};
    // Any position outside the listed range gives an empty statement, which BrowseApplicants
    // treats as nothing to list.
    if (track < 1 || track > TfrmEditCamaru::LastListedTrack)
        return QString();
    return QStringLiteral("select '") + QLatin1String(label[track - 1]) +
           QStringLiteral("' as pilihanke, * ,fn_namasmu(f_kodesmu),  fn_namatempat(f_kodetempat) as tempatlahir from "
                          "t_camaru where f_kelompokstudi = :kelompok and f_angkatan = :angkatan and f_jalurmasuk = "
                          ":jalurmasuk and f_progditerima = :pilihan order by f_progditerima, f_nama");
}

} // namespace

// Only programmes with a PMB code of at least one character are offered. Column 3 (f_kodepmb) is
// the code bound as :pilihan and passed to the editor as programmeCode. Column 2 is the
// description that Print puts into kriteria.
void FillAdmissionProgrammes(TColumnComboBox *cmb, const QString &kelompok)
{
    FillColumnCombo5(cmb,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || "
                                    "fn_waktukuliah(f_waktukuliah_id) ||  ' ' || fn_lokasikampus(f_lokasikampus_id)) , "
                                    "f_kodepmb, f_lokasikampus_id  from v_progdi where f_kelompokstudi= :kelompok and "
                                    "length(f_kodepmb) >= 1    order by f_waktukuliah_id, f_lokasikampus_id, "
                                    "f_kodeprogdi, f_kodepmb"),
                     {{QStringLiteral("kelompok"), kelompok}});
}

// Read-only mode is fixed once from CallerCode when the window is built.
TfrmEditCamaru::TfrmEditCamaru(QWidget *parent) : QWidget(parent), readOnly_(CallerCode == 1)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmEditCamaru", QStringLiteral("Browse Calon Mahasiswa Baru"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);

    panel_ = new QWidget(this);
    auto *top = new QGridLayout(panel_);
    cmbKelompokStudi = new TColumnComboBox(panel_, QStringLiteral("cmbKelompokStudi"));
    cmbProgdi = new TColumnComboBox(panel_, QStringLiteral("cmbProgdi"));
    cmbJalurMasuk = new TColumnComboBox(panel_, QStringLiteral("cmbJalurMasuk"));
    top->addWidget(new QLabel(QStringLiteral("BIDANG STUDI"), panel_), 0, 0);
    top->addWidget(cmbKelompokStudi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("PROGRAM STUDI"), panel_), 1, 0);
    top->addWidget(cmbProgdi, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("JALUR MASUK"), panel_), 2, 0);
    top->addWidget(cmbJalurMasuk, 2, 1);
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(panel_, "btnBrowse", QStringLiteral("&Browse"));
    BitBtn1 = makeButton(panel_, "BitBtn1", QStringLiteral("&Cari"));
    btnTambah = makeButton(panel_, "btnTambah", QStringLiteral("&Tambah"));
    btnHapus = makeButton(panel_, "btnHapus", QStringLiteral("&Hapus"));
    btnCetak = makeButton(panel_, "btnCetak", QStringLiteral("&Cetak"));
    btnBatal = makeButton(panel_, "btnBatal", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, BitBtn1, btnTambah, btnHapus, btnCetak, btnBatal})
        buttons->addWidget(b);
    buttons->addStretch();
    top->addLayout(buttons, 3, 0, 1, 3);
    top->setColumnStretch(2, 1);
    layout->addWidget(panel_);

    lblInfo = new QLabel(QStringLiteral(" Klik ganda untuk melihat detail biodata calon mahasiswa baru"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setVisible(false);
    layout->addWidget(lblInfo);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColEditable(ColDelete, true);
    for (int col = 0; col < applicantHeaders().size(); ++col)
        Grid->setColAlignment(col, col == ColNama || (col >= ColSMU && col <= ColTelepon)
                                       ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignCenter);
    layout->addWidget(Grid, 1);
    // Mouse tracking on the viewport raises MouseMove events while no button is held. Together
    // with the filters on the panel and header, this lets eventFilter show the double-click hint
    // only while the pointer is over the grid.
    Grid->viewport()->setMouseTracking(true);
    Grid->viewport()->installEventFilter(this);
    panel_->installEventFilter(this);
    Header->installEventFilter(this);

    btnTambah->setVisible(!readOnly_);
    btnHapus->setVisible(!readOnly_);
    // Tambah stays disabled until filterChanged sees a listed track.
    btnTambah->setEnabled(false);
    InitApplicantGrid();

    guarded([this] {
        Header->setYear(AdmissionYear());
        FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
        FillAdmissionProgrammes(cmbProgdi, studyGroup());
        FillCodeCombo(cmbJalurMasuk, "k_jalurmasuk");
    });
    InitApplicantGrid();

    onSignal(cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] {
        FillAdmissionProgrammes(cmbProgdi, studyGroup());
        InitApplicantGrid();
    });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { filterChanged(); });
    onSignal(cmbJalurMasuk, &TColumnComboBox::chosen, this, [this] { filterChanged(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseApplicants(); });
    connect(BitBtn1, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { OpenNewApplicant(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { OpenRow(row); });
}

bool TfrmEditCamaru::eventFilter(QObject *watched, QEvent *event)
{
    // Every Enter or MouseMove on a watched object decides visibility, so moving onto the panel or
    // header hides the hint again.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
        lblInfo->setVisible(watched == Grid->viewport());
    return QWidget::eventFilter(watched, event);
}

void TfrmEditCamaru::InitApplicantGrid()
{
    Grid->ResetGrid(applicantHeaders());
    // The id column has width 0, so it is hidden yet still readable through Cells by
    // currentApplicant, DeleteChecked and OpenRow.
    Grid->setRowHeight(0, 40);
    Grid->setColWidth(ColId, 0);
    if (readOnly_)
        Grid->setColWidth(ColDelete, 0);
}

// A track without a list of its own cannot take new applicants either: they would not
// show anywhere in this window.
void TfrmEditCamaru::filterChanged()
{
    InitApplicantGrid();
    const int track = trackPosition();
    btnTambah->setEnabled(track > 0 && track <= LastListedTrack);
}

// Track positions follow the combo order of k_jalurmasuk. applicantSelect, filterChanged, OpenRow
// and Print all key on this value.
int TfrmEditCamaru::trackPosition() const
{
    return cmbJalurMasuk->ItemIndex();
}

QString TfrmEditCamaru::year() const
{
    return Header->year();
}

QString TfrmEditCamaru::studyGroup() const
{
    return cmbKelompokStudi->selectedText(0);
}

int TfrmEditCamaru::currentApplicant() const
{
    const int row = Grid->Row();
    // Row 0 is the header, so a current row below 1 yields 0, meaning no applicant.
    return row >= 1 ? Grid->Cells(ColId, row).toInt() : 0;
}

ApplicantEditorContext TfrmEditCamaru::editorContext()
{
    ApplicantEditorContext c;
    c.year = year();
    c.studyGroup = studyGroup();
    c.studyGroupIndex = cmbKelompokStudi->ItemIndex();
    c.trackIndex = cmbJalurMasuk->ItemIndex();
    c.programmeIndex = cmbProgdi->ItemIndex();
    c.programmeCode = cmbProgdi->selectedText(3);
    c.applicantId = currentApplicant();
    // The editor can call reload to browse this list again with the filters as they are at that
    // time.
    c.reload = [this] { BrowseApplicants(); };
    return c;
}

void TfrmEditCamaru::BrowseApplicants()
{
    InitApplicantGrid();
    const QString sql = applicantSelect(trackPosition());
    if (sql.isEmpty())
        return;
    WaitCursor wait;
    // :pilihan is the programme's PMB code (column 3), so the same code is compared with the
    // choices or with f_progditerima, depending on the statement.
    const Dataset rows = odbcRows(sql, {{QStringLiteral("pilihan"), cmbProgdi->selectedText(3)},
                                        {QStringLiteral("kelompok"), studyGroup()},
                                        {QStringLiteral("angkatan"), year()},
                                        {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)}});
    // If the query fails, the grid stays empty and the earlier file is kept. An empty result is
    // still saved, so Print then prints no rows rather than an older list.
    if (!rows.Active())
        return;
    rows.SaveToFile(PathCds + ApplicantCds);
    if (rows.IsEmpty())
        return;
    auto text = [&rows](int r, const char *field) {
        return rows.cell(r, rows.fieldIndex(QString::fromLatin1(field))).asString();
    };
    Grid->BeginUpdate();
    // One grid row per record plus the header; for example, 3 records give rows 1 to 3 below row
    // 0.
    Grid->setRowCount(rows.RecordCount() + 1);
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const int row = r + 1;
        Grid->setRowHeight(row, 25);
        Grid->setCell(ColId, row, text(r, "f_camaru_id"));
        Grid->AddCheckBox(ColDelete, row, false);
        Grid->setCell(ColNama, row, text(r, "f_nama"));
        Grid->setCell(ColPilihanKe, row, text(r, "pilihanke"));
        Grid->setCell(ColNoUjian, row, text(r, "f_noujian"));
        Grid->setCell(ColKwitansi, row, text(r, "f_nomorkwitansi"));
        Grid->setCell(ColSMU, row, text(r, "fn_namasmu"));
        // Address parts are joined with fixed words; for example, street X, house 5, RT 01 and RW
        // 02 give "X No 5 RT 01 RW 02".
        Grid->setCell(ColAlamat, row, text(r, "f_alamat") + QStringLiteral(" No ") + text(r, "f_norumah") +
                                          QStringLiteral(" RT ") + text(r, "f_kodert") + QStringLiteral(" RW ") +
                                          text(r, "f_koderw"));
        Grid->setCell(ColKota, row, text(r, "f_kodetempat") + QStringLiteral("-") + text(r, "tempatlahir"));
        Grid->setCell(ColTelepon, row, text(r, "f_teleponarea") + QStringLiteral("-") + text(r, "f_telepon"));
        Grid->setCell(ColUser, row, text(r, "f_username"));
        Grid->setCell(ColKomputer, row, text(r, "f_komputer"));
        Grid->setCell(ColTglEntri, row, text(r, "f_tanggalupdate"));
    }
    Grid->EndUpdate();
    // AutoSizeColumns also widens the hidden columns, so their widths are set back to 0
    // afterwards.
    Grid->AutoSizeColumns(10);
    Grid->Renumber();
    Grid->setColWidth(ColId, 0);
    if (readOnly_)
        Grid->setColWidth(ColDelete, 0);
}

// Ticked applicants go without a question. A refused row does not stop the others; the
// list is reloaded in every case, so it never shows an applicant that is gone, and the
// refused ones are named. The database deletes each applicant with his unpaid bill lines
// and refuses one who has paid, saying what he paid (fn_hapuscamaru).
void TfrmEditCamaru::DeleteChecked()
{
    // Nothing is deleted in read-only mode or when the grid has no applicants.
    if (readOnly_ || Grid->IsEmptyList())
        return;
    CheckedDelete del;
    del.what = QStringLiteral("CAMARU");
    del.deleteRow = [this](int row) {
        execNative(QStringLiteral("select fn_hapuscamaru(cint(:id))"),
                   {{QStringLiteral("id"), Grid->Cells(ColId, row).toInt()}});
    };
    del.describe = [this](int row) -> QString {
        const QString nomor = Grid->Cells(ColKwitansi, row);
        // The receipt number is appended only when present; for example, a name with receipt A0012
        // reads "name (A0012)".
        return Grid->Cells(ColNama, row) + (nomor.isEmpty() ? QString() : QStringLiteral(" (") + nomor + u')');
    };
    del.reload = [this] { BrowseApplicants(); };
    deleteCheckedAndReload(*Grid, ColDelete, del);
}

void TfrmEditCamaru::OpenNewApplicant()
{
    // The guard makes a direct call behave like the button, which is disabled for unlisted tracks.
    if (!btnTambah->isEnabled())
        return;
    EditMode = 0;
    auto *editor = new TfrmTambahCamaru(editorContext(), this);
    centreOnScreen(editor);
    showModalAndFree(editor);
}

void TfrmEditCamaru::OpenRow(int row)
{
    const int track = trackPosition();
    // Rows without an id, and tracks without a list, open nothing.
    if (Grid->Cells(ColId, row).isEmpty() || track < 0 || track > LastListedTrack)
        return;
    Grid->setCurrentCell(ColNama, row);
    // EditMode 2 marks the choice-based list of position 0. EditMode 1 marks the
    // accepted-applicant lists, whose editor also allows biodata changes.
    EditMode = track == 0 ? 2 : 1;
    auto *editor = new TfrmTambahCamaru(editorContext(), this);
    if (EditMode == 1)
        editor->allowBiodataEdit();
    // In read-only mode the editor still opens, but only for viewing.
    if (readOnly_) {
        editor->setWindowTitle(QStringLiteral("Browse Data Camaru"));
        editor->GroupBox1->setEnabled(false);
    }
    centreOnScreen(editor);
    showModalAndFree(editor);
}

void TfrmEditCamaru::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    const int track = trackPosition();
    if (track < 0 || track > LastListedTrack)
        return;
    SnapshotPrintJob job;
    // Position 0 uses the regular layout and every other listed track uses rptCamaru.frf. Both
    // read editcamaru.cds as last written by BrowseApplicants, while the variables come from the
    // combos as they are now.
    job.reportFile = track == 0 ? QStringLiteral("rptCamaruReguler.frf") : QStringLiteral("rptCamaru.frf");
    job.cdsFile = ApplicantCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = {
        {QStringLiteral("bidangstudi"), QuotedStr(cmbKelompokStudi->selectedText(1).toUpper())},
        {QStringLiteral("thakad"), year()},
        {QStringLiteral("kriteria"), QuotedStr(cmbProgdi->selectedText(2).toUpper() + QStringLiteral(" - ") +
                                               cmbJalurMasuk->selectedText(1).toUpper())}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    SnapshotPrint(frReport1, job);
}
