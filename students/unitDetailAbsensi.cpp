/*
 * Shows, in a fixed-size modal dialog, every t_mahasiswaabsensi row of one student for one week,
 * year and semester, one row per date in ascending order. The constructor builds 17 headers and a
 * matching field map and fills the grid with a single query; the dialog never reloads.
 */
#include "students/unitDetailAbsensi.h"

#include "database/statements.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QVBoxLayout>

TfrmDetailAbsensi::TfrmDetailAbsensi(const WeekAttendanceKey &key, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetailAbsensi"));
    setWindowTitle(QStringLiteral("Detail Absensi Mingguan"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    GridAbsen = new TStringGrid(this, QStringLiteral("GridAbsen"));
    GridAbsen->setRowSelect(true);
    // Column 1 holds the date rather than an id, so it stays visible.
    GridAbsen->setIdColumnHidden(false);
    layout->addWidget(GridAbsen);
    resize(900, 320);
    centreOnScreen(this);

    QStringList headers = {QStringLiteral("NO"), QStringLiteral("TANGGAL")};
    // The headers "1" to "9" take columns 2 to 10, one for each lesson hour.
    for (int k = 1; k <= 9; ++k)
        headers << QString::number(k);
    headers << QStringLiteral("IZIN") << QStringLiteral("SAKIT") << QStringLiteral("ALPA")
            << QStringLiteral("TERLAMBAT") << QStringLiteral("KOMPENSASI \nIZIN") << QStringLiteral("KOMPENSASI \nT.IZIN");
    GridFill fill;
    fill.fields = {{QStringLiteral("f_tanggal"), 1}};
    // Hour k goes to column 1 + k, so f_hadir_jam_1 lands in column 2 and f_hadir_jam_9 in column
    // 10, under the headers "1" to "9".
    for (int k = 1; k <= 9; ++k)
        fill.fields << FieldColumn{QStringLiteral("f_hadir_jam_") + QString::number(k), 1 + k};
    // The absence and compensation totals take columns 11 to 16, in the same order as the last six
    // headers.
    fill.fields << FieldColumn{QStringLiteral("f_izin"), 11} << FieldColumn{QStringLiteral("f_sakit"), 12}
                << FieldColumn{QStringLiteral("f_jam_alpha"), 13} << FieldColumn{QStringLiteral("f_terlambat"), 14}
                << FieldColumn{QStringLiteral("f_kompensasi_izin"), 15}
                << FieldColumn{QStringLiteral("f_kompensasi_mangkir"), 16};
    // Only column 1, the date, gets a formatted value, written as two-digit day, two-digit month
    // and four-digit year; for every other column this returns an empty string.
    fill.format = [](int column, const Field &f) -> QString {
        return column == 1 ? f.asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    // The query selects every column, and the fill picks its fields by name; the student id and
    // semester are bound as integers, the week and year as strings.
    fillNative(GridAbsen, headers,
               QStringLiteral(
                   "  select * from t_mahasiswaabsensi where f_mahasiswa_id = :mahasiswa_id  and f_minggu_ke = "
                   ":minggu_ke and f_thakad = :thakad and f_semester = :semester  order by f_tanggal asc"),
               {{QStringLiteral("mahasiswa_id"), key.studentId},
                {QStringLiteral("minggu_ke"), key.week},
                {QStringLiteral("thakad"), key.thakad},
                {QStringLiteral("semester"), key.semester}},
               fill);
}
