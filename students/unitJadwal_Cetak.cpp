/*
 * Prints the timetable of the chosen programme, curriculum and period through the shared timetable
 * print window, adding a sort choice ahead of its buttons. Each Sorts entry pairs a caption shown
 * in cmbSort with an order-by tail. PrintJadwal appends that tail to PrintSql, whose text stops
 * right after "order by". It then passes the statement, the snapshot and report names and a
 * heading built from the chain to printTimetable.
 */
#include "students/unitJadwal_Cetak.h"

#include "platform/handlers.h"
#include "platform/report/frpreview.h"
#include "selectors/classchain.h"
#include "students/unitJadwal.h"

#include <QAction>
#include <algorithm>
#include <iterator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace {

// The entries are added to cmbSort in array order, so a combo index is directly an index into this
// array.
const struct {
    const char *caption;
    const char *orderBy;
} Sorts[] = {
    {"Paket - Kelas - Matakuliah", " f_paket, f_kelas ,f_namamk "},
    {"Hari - Paket - Kelas - Matakuliah", " f_paket, fn_jadwalpertemuan_hari_pertama(f_jadwal_id), f_kelas ,f_namamk "},
    {"Hari - Kelas - Paket - Matakuliah", " fn_jadwalpertemuan_hari_pertama(f_jadwal_id), f_paket, f_kelas ,f_namamk "},
};

// The text ends with "order by" and no column, so it is a complete statement only once a Sorts
// tail is appended.
const QString PrintSql = QStringLiteral(
    "select f_jadwal_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semester"
    "           ,f_kelas           ,f_paket           ,f_peserta, f_username, f_komputer, f_tanggalupdate"
    "           ,fn_namapegawai(f_dosenpengampu)       ,fn_jadwalpertemuan_hari(f_jadwal_id)        "
    ",fn_jadwalpertemuan_jam(f_jadwal_id)        ,fn_jadwalpertemuan_ruang(f_jadwal_id)        "
    ",fn_jadwalpertemuan_dosen(f_jadwal_id)  FROM v_jadwal where (f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, "
    "f_semester, f_perkuliahan) =   (:jurusan_id, :progdi_id, :kurikulum, :thakad, :semester, :perkuliahan) order "
    "by   ");

} // namespace

TfrmJadwal_Cetak::TfrmJadwal_Cetak(QWidget *parent)
    : TTimetablePrint("frmJadwal_Cetak", QStringLiteral("Cetak Jadwal Perkuliahan"), parent)
{
    cmbSort = new QComboBox(this);
    cmbSort->setObjectName(QStringLiteral("cmbSort"));
    for (const auto &s : Sorts)
        cmbSort->addItem(QString::fromLatin1(s.caption));
    cmbSort->setCurrentIndex(0);
    buttons_->insertWidget(0, new QLabel(QStringLiteral("SORTING"), this));
    buttons_->insertWidget(1, cmbSort);
    // "Zoom to 100%" shows the whole page, as "Zoom to fit" does.
    if (auto *a = frPreview1->toolbar()->findChild<QAction *>(QStringLiteral("actZoom100"))) {
        QObject::disconnect(a, SIGNAL(triggered(bool)), nullptr, nullptr);
        connect(a, &QAction::triggered, frPreview1, &TfrPreview::zoomWholePage);
    }
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { PrintJadwal(); });
}

bool TfrmJadwal_Cetak::PrintJadwal(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The clamp keeps the index inside Sorts: a currentIndex of -1 (no selection) becomes 0, the
    // first order.
    const int sort = std::clamp(cmbSort->currentIndex(), 0, int(std::size(Sorts)) - 1);
    const TClassChain &c = *Chain;
    // The heading is the academic year, " Semester ", the semester text, a space and the
    // lecture-type text, all read from the chain at print time.
    return printTimetable(PrintSql + QString::fromLatin1(Sorts[sort].orderBy), QStringLiteral("jadwal.cds"),
                          QStringLiteral("rptJadwal.frf"),
                          c.thakad() + QStringLiteral(" Semester ") + c.cmbSemester->currentText() + u' ' +
                              c.cmbPerkuliahan->currentText(),
                          output, exportPath);
}
