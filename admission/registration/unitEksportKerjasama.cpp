/*
 * Lists and prints the applicants of the header's year who name a cooperation choice but have no
 * accepted programme or class. The list is narrowed by study group, partner university and
 * registration location. Browsing runs one of two statements on the view v_camarukerjasama, saves
 * the result to a file under PathCds and fills the grid. Printing hands the report job the same
 * file name, so the browse and the print are tied by it. Choosing another study group only empties
 * the grid.
 */
#include "admission/registration/unitEksportKerjasama.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The file name shared by BrowseCooperationCandidates, which writes the file, and Print, which
// passes the name to the print job.
const QString CandidateCds = QStringLiteral("ptcamaru.cds");

// Ten headers. The browse's field list fills columns 2 to 9, and columns 0 and 1 get no field of
// their own in that list.
const QStringList &candidateHeaders()
{
    static const QStringList headers = {
        QStringLiteral("NO"),          QStringLiteral("ID"),          QStringLiteral("NAMA"),
        QStringLiteral("NO UJIAN"),    QStringLiteral("NO KWITANSI"), QStringLiteral("PILIHAN PT"),
        QStringLiteral("JURUSAN KE-1"), QStringLiteral("JENJANG KE-1"), QStringLiteral("JURUSAN KE-2"),
        QStringLiteral("JENJANG KE-2")};
    return headers;
}

// The first entry of the university selector.
const char *const AllUniversities = "ALL";

} // namespace

TfrmExportKerjasama::TfrmExportKerjasama(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmExportKerjasama", QStringLiteral("Proses Data Kerjasama PTS"));
    Header = new TAdmissionHeader(this);
    layout->addWidget(Header);
    auto *top = new QGridLayout;
    cmbKelompokStudi = new TColumnComboBox(this, QStringLiteral("cmbKelompokStudi"));
    cmbPTPilihan = new TColumnComboBox(this, QStringLiteral("cmbPTPilihan"));
    cmbLokasi = new TColumnComboBox(this, QStringLiteral("cmbLokasi"));
    top->addWidget(new QLabel(QStringLiteral("BIDANG STUDI"), this), 0, 0);
    top->addWidget(cmbKelompokStudi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("PT PILIHAN"), this), 1, 0);
    top->addWidget(cmbPTPilihan, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("LOKASI DAFTAR"), this), 2, 0);
    top->addWidget(cmbLokasi, 2, 1);
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCari, btnCetak, btnTutup})
        buttons->addWidget(b);
    buttons->addStretch();
    top->addLayout(buttons, 3, 0, 1, 3);
    top->setColumnStretch(2, 1);
    layout->addLayout(top);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Name, partner university and the two programme names are left-aligned as text; the number,
    // id, test number, receipt and the two levels are centred.
    for (int col = 0; col < candidateHeaders().size(); ++col)
        Grid->setColAlignment(col, col == 2 || col == 5 || col == 6 || col == 8 ? Qt::AlignLeft | Qt::AlignVCenter
                                                                                 : Qt::AlignCenter);
    Grid->ResetGrid(candidateHeaders());
    layout->addWidget(Grid, 1);

    guarded([this] {
        Header->setYear(AdmissionYear());
        FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
        FillCodeCombo(cmbPTPilihan, "k_pilihanuniversitas");
        // "ALL" goes first and is chosen.
        QList<QStringList> universities;
        // The code table's rows are copied out first because clearItems empties the combo.
        // Re-adding them after "ALL" keeps their order and their columns 0 and 1.
        for (int i = 0; i < cmbPTPilihan->ItemCount(); ++i)
            universities.append({cmbPTPilihan->columnText(i, 0), cmbPTPilihan->columnText(i, 1)});
        cmbPTPilihan->clearItems();
        // Column 0 of this row is the key BrowseCooperationCandidates compares against, and column
        // 1 is its label.
        cmbPTPilihan->addRow({QLatin1String(AllUniversities), QStringLiteral("SELURUHNYA")});
        for (const QStringList &u : universities)
            cmbPTPilihan->addRow(u);
        cmbPTPilihan->setItemIndex(0);
        FillCodeCombo(cmbLokasi, "k_lokasipendaftaran");
    });
    // A new study group empties the grid so the old group's rows are not left beside the new
    // choice; nothing is queried until Browse.
    onSignal(cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { Grid->ResetGrid(candidateHeaders()); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseCooperationCandidates(); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Print(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmExportKerjasama::BrowseCooperationCandidates()
{
    // The grid is emptied before the query, so a failed or empty query leaves no rows from an
    // earlier browse.
    Grid->ResetGrid(candidateHeaders());
    // WaitCursor lasts to the end of the method, covering the query, the file save and the fill.
    WaitCursor wait;
    const QString pilihan = cmbPTPilihan->selectedText(0);
    StatementParams params = {{QStringLiteral("angkatan"), Header->year()},
                              {QStringLiteral("lokasipendaftaran"), cmbLokasi->selectedText(0)},
                              {QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)}};
    QString sql;
    // With "ALL" chosen, the statement has no :pilihan, leaves out only partner university '0' and
    // sorts by university, then test number. With one university chosen, it binds that code and
    // sorts by test number alone. The other filters are the same in both.
    if (pilihan == QLatin1String(AllUniversities)) {
        sql = QStringLiteral("select * from v_camarukerjasama where f_angkatan = :angkatan  and f_lokasipendaftaran = "
                             ":lokasipendaftaran and  f_kelompokstudi = :kelompok and f_jalurmasuk = 'A' and f_noujian "
                             "is not null  and f_pilihanuniversitas <> '0' and f_progditerima is null and f_kelas is "
                             "null  order by f_pilihanuniversitas, f_noujian ");
    } else {
        sql = QStringLiteral("select * from v_camarukerjasama where f_angkatan = :angkatan and f_lokasipendaftaran = "
                             ":lokasipendaftaran and f_kelompokstudi = :kelompok and f_jalurmasuk = 'A' and "
                             "f_pilihanuniversitas = :pilihan and f_noujian is not null  and f_progditerima is null "
                             "and f_kelas is null  order by f_noujian ");
        // Only the second statement names :pilihan, so the parameter is added in that branch
        // alone.
        params.append({QStringLiteral("pilihan"), pilihan});
    }
    const Dataset rows = odbcRows(sql, params);
    // When the query did not run, the method stops before saving, so the file from the previous
    // browse stays in place.
    if (!rows.Active())
        return;
    // The snapshot is written from the whole dataset before the grid fill.
    rows.SaveToFile(PathCds + CandidateCds);
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    // The field-to-column pairs follow candidateHeaders, from f_nama under NAMA at 2 to
    // jenjangjurusan_2 under JENJANG KE-2 at 9.
    fill.fields = {{QStringLiteral("f_nama"), 2},           {QStringLiteral("f_noujian"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4},  {QStringLiteral("pilihanuniversitas"), 5},
                   {QStringLiteral("pilihanjurusan_1"), 6}, {QStringLiteral("jenjangjurusan_1"), 7},
                   {QStringLiteral("pilihanjurusan_2"), 8}, {QStringLiteral("jenjangjurusan_2"), 9}};
    fill.margin = 20;
    Grid->Fill(candidateHeaders(), rows, fill);
}

void TfrmExportKerjasama::Print(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptCamaruKerjasamaPTS.frf");
    job.cdsFile = CandidateCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The report gets two variables: the study group's column 1 text, upper-cased and passed
    // through QuotedStr, and the header's year.
    job.variables = {{QStringLiteral("kelompok"), QuotedStr(cmbKelompokStudi->selectedText(1).toUpper())},
                     {QStringLiteral("tahun"), Header->year()}};
    // By default the job goes to a preview; a caller can send it elsewhere by passing another
    // Output and a path.
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    SnapshotPrint(frReport1, job);
}
