/*
 * Lists the attendance matrix of every schedule row of a class and prints it. LoadList reads the
 * rows matching the selectors, saves them to a snapshot file and enables "&Cetak". That button
 * pops up a menu of the 19-week and 38-week layouts. Cetak then hands SnapshotPrint the report
 * file, that snapshot, and heading variables read from the selectors at print time. The
 * constructor loads the list once, so printing works before any "&Browse".
 */
#include "students/unitAbsensiMhsCetak.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/attendancematrix.h"
#include "students/unitJadwal.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// LoadList saves to this file under PathCds and Cetak names it as CdsFile; each load overwrites
// it.
const QString SnapshotFile = QStringLiteral("absensidosen.cds");

QStringList absensiCetakHeaders()
{
    // Seven leading columns come before the matrix; KELAS (column 4) is filled separately after
    // the matrix fill.
    return QStringList{QStringLiteral("NO"),       QStringLiteral("KODEMK"), QStringLiteral("MATAKULIAH"),
                       QStringLiteral("SEMESTER"), QStringLiteral("KELAS"),  QStringLiteral("NIP"),
                       QStringLiteral("NAMA DOSEN")}
    + attendanceMatrixHeaders();
}

} // namespace

TfrmAbsensiMhsCetak::TfrmAbsensiMhsCetak(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmAbsensiMhsCetak", QStringLiteral("Browse Absensi Perkuliahan"), &Image1);
    Chain = new TClassChain(TClassChain::WithClass, this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);
    auto *row = new QHBoxLayout;
    addBrowseButtons(this, row, btnBrowse, btnKeluar, {{&btnCetak, "btnCetak", QStringLiteral("&Cetak")}});
    // Disabled until LoadList runs; LoadList enables it even when no rows are found.
    btnCetak->setEnabled(false);
    layout->addLayout(row);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Format19Minggu1 = PopupMenu1->addAction(QStringLiteral("Format 19 Minggu"));
    Format19Minggu1->setObjectName(QStringLiteral("Format19Minggu1"));
    Format38Minggu1 = PopupMenu1->addAction(QStringLiteral("Format 38 Minggu"));
    Format38Minggu1->setObjectName(QStringLiteral("Format38Minggu1"));
    Grid = new TStringGrid(this);
    // Columns 2 (course name) and 6 (lecturer name) are left-aligned.
    for (int c : {2, 6})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // The programme and the period reload at once; the curriculum and the class wait for
    // "&Browse", and a print shows the last list under the selectors as they stand.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        switch (part) {
        case TClassChain::Jurusan:
            // A department change only empties the grid. The snapshot and the button stay from the
            // last load, so a print still shows those rows.
            resetGrid();
            break;
        case TClassChain::Progdi:
        case TClassChain::Thakad:
        case TClassChain::Semester:
        case TClassChain::Perkuliahan:
            LoadList();
            break;
        default:
            break;
        }
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(btnCetak, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    onSignal(Format19Minggu1, &QAction::triggered, this, [this] { Cetak(19); });
    onSignal(Format38Minggu1, &QAction::triggered, this, [this] { Cetak(38); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    LoadList();
}

void TfrmAbsensiMhsCetak::resetGrid()
{
    Grid->setIdColumnHidden(false);
    Grid->ResetGrid(absensiCetakHeaders());
}

void TfrmAbsensiMhsCetak::LoadList()
{
    // Unlike the other windows, this where clause has no f_jurusan_id. The appended text has no
    // leading space, so the shared prefix must end in whitespace.
    const QString sql = attendanceMatrixSelect() +
        QStringLiteral("where  (f_progdi_id, f_kurikulum, f_thakad, f_semester, f_perkuliahan, f_kelas, f_paket ) =   "
                       "( :progdi_id, :kurikulum, :thakad, :semester, :perkuliahan, :kelas, :semestermk) order by "
                       "f_namamk, f_kelas, f_paket, f_urutandosen");
    const Dataset rs = nativeRows(sql, Chain->params(sql));
    // The snapshot is written before the grid is filled, on every load, including one with zero
    // rows.
    rs.SaveToFile(PathCds + SnapshotFile);
    btnCetak->setEnabled(true);
    fillAttendanceMatrix(Grid, absensiCetakHeaders(), rs,
                         {QStringLiteral("f_kodemk"), QStringLiteral("f_namamk"), QStringLiteral("f_semestermk"),
                          QStringLiteral("f_kelas"), QStringLiteral("f_nip"), QStringLiteral("f_namapegawai")});
    // Record r goes to grid row r + 1 under the header row; kelasOf gives the class text.
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(4, r + 1, kelasOf(rs, r));
    Grid->AutoSizeColumns(30);
}

void TfrmAbsensiMhsCetak::Cetak(int weeks, SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    // Any weeks value other than 38 picks the 19-week report; Cetak(20), for example, prints the
    // 19-week layout.
    job.reportFile = ReportFile =
        weeks == 38 ? QStringLiteral("rptAbsensiDosen_38.frf") : QStringLiteral("rptAbsensiDosen.frf");
    job.cdsFile = CdsFile = SnapshotFile;
    // The report's dataset named cdsParent is bound to the member of the same name.
    job.datasets = {{QStringLiteral("cdsParent"), &cdsParent, QString()}};
    const TClassChain &c = *Chain;
    // Each value is quoted. tanggal is the current time in DD MMMM YYYY form. jurusan and progdi
    // join combo columns 1 and 2 with '-'. kelas is the package directly followed by the class,
    // with no separator.
    job.variables = {
        {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), Now()))},
        {QStringLiteral("jurusan"), QuotedStr(c.cmbJurusan->selectedText(1) + u'-' + c.cmbJurusan->selectedText(2))},
        {QStringLiteral("progdi"), QuotedStr(c.cmbProgdi->selectedText(1) + u'-' + c.cmbProgdi->selectedText(2))},
        {QStringLiteral("semester"), QuotedStr(c.thakad() + u' ' + c.cmbSemester->currentText() + u' ' +
                                               c.cmbPerkuliahan->currentText())},
        {QStringLiteral("kurikulum"), QuotedStr(c.kurikulum())},
        {QStringLiteral("kelas"), QuotedStr(c.paket() + c.kelas())}};
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    // With the default arguments the report goes to preview, with no export path.
    SnapshotPrint(frReport1, job);
}
