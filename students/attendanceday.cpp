/*
 * Builds and drives the student attendance day grid: headers come from dayHeaders, rows come from
 * the day query through load, and the editing windows add the lateness and hour editors, the hour
 * check boxes and the status pop-up. JumlahJam is set by the owning window. It decides how many
 * hour columns resetGrid and load lay out, which boxes showHourBoxes reveals, how far setRowStatus
 * writes and whether save runs at all. Hour k sits at column firstHour_ + k - 1, so the two
 * compensation columns shift every hour two places right. The static helpers build the day query
 * and its parameters and need no instance.
 */
#include "students/attendanceday.h"

#include "database/messages.h"
#include "platform/batchwalk.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "selectors/classchain.h"
#include "students/attendancematrix.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

namespace {

// Eight fixed columns, two more with compensation, then one per hour; compensation with 6 hours
// gives 16 headers with hour 1 at column 10, which is why firstHour_ is 10 or 8.
QStringList dayHeaders(bool compensation, int hours)
{
    QStringList h = {QStringLiteral("NO"),   QStringLiteral("ID"),    QStringLiteral("NIM"),
                     QStringLiteral("NAMA"), QStringLiteral("IZIN"),  QStringLiteral("SAKIT"),
                     QStringLiteral("ALPA"), QStringLiteral("TERLAMBAT")};
    if (compensation)
        h << QStringLiteral("KOMPEN IZIN") << QStringLiteral("KOMPEN T.IZIN");
    for (int k = 1; k <= hours; ++k)
        h << QString::number(k);
    return h;
}

// The row field of one hour: hour 3 reads f_hadir_jam_3.
QString hourField(int hour)
{
    return QStringLiteral("f_hadir_jam_") + QString::number(hour);
}

// The day's rows; the entry window finds them by week as well, the other two by date.
QString daySql(bool withWeek)
{
    // Both variants bind :thakad, :semester, :tanggal, :kelas, :paket, :progdi_id and :kurikulum;
    // only the week variant also binds :minggu_ke. A student is listed only with fn_skssemester
    // above zero, status 'A', the class from fn_kelasmahasiswa and a matching v_krsmhs row.
    return QStringLiteral(
               " select distinct a.f_mahasiswa_id,a.f_nim, a.f_nama , b.*   from t_mahasiswa a   left join "
               "t_mahasiswaabsensi b on a.f_mahasiswa_id = b.f_mahasiswa_id   where fn_skssemester(a.f_mahasiswa_id, "
               ":thakad, cint2(:semester), cint2(1)) > 0   and ") +
           (withWeek ? QStringLiteral("(b.f_thakad , b.f_semester, b.f_tanggal, b.f_minggu_ke) = (:thakad, "
                                      "cint2(:semester), :tanggal,:minggu_ke)")
                     : QStringLiteral("(b.f_thakad , b.f_semester, b.f_tanggal) = (:thakad, cint2(:semester), "
                                      ":tanggal)")) +
           QStringLiteral(
               "   and fn_kelasmahasiswa(a.f_mahasiswa_id, :thakad, cint2(:semester)) = :kelas   and "
               "fn_statusaktifmhs_kode(a.f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'   and exists (select distinct "
               "f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = a.f_mahasiswa_id and (f_thakad, f_semester, "
               "f_kelas, f_paket) = (:thakad,:semester,:kelas,:paket ) )   and a.f_progdi_id = :progdi_id   and "
               "a.f_kurikulum = :kurikulum   order by  a.f_nim asc ");
}

// The lateness is sent as the cell holds it; an empty cell means no lateness (cint).
const char *const SaveSql =
    "update t_mahasiswaabsensi set  f_hadir_jam_1 = :jam_1,  f_hadir_jam_2 = :jam_2,  f_hadir_jam_3 = :jam_3,  "
    "f_hadir_jam_4 = :jam_4,  f_hadir_jam_5 = :jam_5,  f_hadir_jam_6 = :jam_6,  f_hadir_jam_7 = :jam_7,  "
    "f_hadir_jam_8 = :jam_8,  f_hadir_jam_9 = :jam_9,  f_terlambat   = cint(:terlambat),  f_template = 1 where "
    "f_mahasiswaabsensi_id = :id";

} // namespace

// Day and month are zero-padded and the year has four digits, the form the hours query binds as
// :tanggal.
QString attendanceDateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

TAttendanceDay::TAttendanceDay(QWidget *owner, TStringGrid *grid, bool compensation)
    : QObject(owner), owner_(owner), grid_(grid), compensation_(compensation), firstHour_(compensation ? 10 : 8)
{
    grid_->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    const int first = firstHour_;
    grid_->setColorHook([first](int col, int, const QString &text) -> QColor {
        return col < first ? QColor() : attendanceStatusColor(text, u"T");
    });
}

void TAttendanceDay::resetGrid()
{
    // JumlahJam must be set before this call, since the hour headers follow it.
    grid_->ResetGrid(dayHeaders(compensation_, JumlahJam));
}

void TAttendanceDay::load(const Dataset &rows)
{
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswaabsensi_id");
    fill.fields = {{QStringLiteral("f_nim"), 2},      {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_izin"), 4},     {QStringLiteral("f_sakit"), 5},
                   {QStringLiteral("f_jam_alpha"), 6}, {QStringLiteral("f_terlambat"), ColTerlambat}};
    if (compensation_)
        fill.fields << FieldColumn{QStringLiteral("f_kompensasi_izin"), 8}
                    << FieldColumn{QStringLiteral("f_kompensasi_mangkir"), 9};
    // On a day outside 5 to 9 hours the hour columns still appear in the headers but stay empty,
    // because the stored hours are not read into them.
    if (hoursLoaded())
        for (int k = 1; k <= JumlahJam; ++k)
            fill.fields << FieldColumn{hourField(k), hourColumn(k)};
    grid_->Fill(dayHeaders(compensation_, JumlahJam), rows, fill);
}

void TAttendanceDay::makeEditable(QHBoxLayout *boxes)
{
    // A value above 90 is refused with a message; an empty value passes, and text that toLongLong
    // cannot read counts as 0 and passes too.
    useNumberEditor(*grid_, ColTerlambat, {.validate = [](int, int, const QString &value) {
        if (!value.isEmpty() && value.toLongLong() > MaxTerlambat) {
            ShowMsg(QStringLiteral("Maksimum Keterlambatan 90 Menit"), 0);
            return false;
        }
        return true;
    }});
    // The codes are read from the table once, at this call, and every hour column up to nine gets
    // them, even the columns beyond the day's hours.
    QStringList codes;
    const Dataset rs = statusCodes();
    const int kode = rs.fieldIndex(QStringLiteral("f_kode"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        codes << rs.cell(r, kode).asString();
    for (int k = 1; k <= MaxHours; ++k)
        grid_->setCodeEditor(hourColumn(k), codes);

    // The nine boxes are made once and all start ticked; only boxes 1 to 5 are visible until
    // showHourBoxes reveals the rest.
    for (int k = 1; k <= MaxHours; ++k) {
        auto *box = new QCheckBox(QString::number(k), owner_);
        box->setObjectName(QStringLiteral("c") + QString::number(k));
        box->setChecked(true);
        box->setVisible(k <= 5);
        boxes->addWidget(box);
        // Box k is kept at index k - 1, the index hourTicked reads.
        c[size_t(k - 1)] = box;
    }

    PopupMenu1 = new QMenu(owner_);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The title entry has no handler.
    PopupMenu1->addAction(QStringLiteral("--- STATUS ---"))->setObjectName(QStringLiteral("STATUS1"));
    const struct {
        const char *name, *caption, *code;
    } items[] = {{"IZIN1", "IZIN", "I"}, {"SAKIT1", "SAKIT", "S"}, {"IDAKHADIR1", "TIDAK HADIR", "T"},
                 {"HADIR1", "HADIR", "H"}};
    for (const auto &item : items) {
        QAction *a = PopupMenu1->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        const QString code = QString::fromLatin1(item.code);
        // Each entry writes its code through setRowStatus on the grid's current row, so only the
        // ticked hours of that row change.
        onSignal(a, &QAction::triggered, this, [this, code] { setRowStatus(grid_->Row(), code); });
    }
    onSignal(grid_, &TStringGrid::dblClickCell, this, [this](int col, int row) {
        // Only the NO, id, NIM and NAMA columns open the pop-up, and only on a row with an id, so
        // empty rows never open it.
        if (col <= 3 && !grid_->Cells(ColId, row).isEmpty())
            PopupMenu1->popup(QCursor::pos());
    });
}

void TAttendanceDay::showHourBoxes(bool hideAgain)
{
    for (int k = 1; k <= MaxHours; ++k) {
        QCheckBox *box = c[size_t(k - 1)];
        // With JumlahJam 7 and hideAgain false, boxes 6 and 7 are shown and boxes 8 and 9 keep
        // their visibility.
        if (JumlahJam >= k)
            box->setVisible(true);
        else if (hideAgain)
            box->setVisible(false);
    }
}

bool TAttendanceDay::hourTicked(int hour) const
{
    // isHidden reads the box's own hidden flag, so the answer holds even while the window itself
    // is not shown; an hour outside 1 to 9 counts as unticked.
    const QCheckBox *box = hour >= 1 && hour <= MaxHours ? c[size_t(hour - 1)] : nullptr;
    return box && !box->isHidden() && box->isChecked();
}

void TAttendanceDay::setRowStatus(int row, const QString &code)
{
    // Row 0 is the header; rows without an id are left alone.
    if (row < 1 || row >= grid_->RowCount() || grid_->Cells(ColId, row).isEmpty())
        return;
    // An unticked hour is emptied, not kept: with boxes 1 and 3 ticked and code S, hours 1 and 3
    // get S and the others go blank. The column bound stops at the grid's last column.
    for (int k = 1; k <= JumlahJam && hourColumn(k) < grid_->ColCount(); ++k)
        grid_->setCell(hourColumn(k), row, hourTicked(k) ? code : QString());
}

void TAttendanceDay::setAllStatus(const QString &code, int hour)
{
    grid_->BeginUpdate();
    for (int r = 1; r < grid_->RowCount(); ++r) {
        if (grid_->Cells(ColId, r).isEmpty())
            continue;
        // Hour 0 follows the boxes row by row; a given hour writes that one column in every row
        // whatever its box says, and it is skipped when the column does not exist.
        if (hour == 0) {
            setRowStatus(r, code);
        } else if (hourColumn(hour) < grid_->ColCount()) {
            grid_->setCell(hourColumn(hour), r, code);
        }
    }
    grid_->EndUpdate();
}

void TAttendanceDay::save(Save mode, const std::function<void()> &reload)
{
    // A JumlahJam of 4 or 10 stops here, before any row is written.
    if (!hoursLoaded()) {
        ShowMsg(QStringLiteral("Jumlah Jam Kuliah Pada Hari Terpilih Harus 5 Sampai 9, Absensi Tidak Disimpan"), 0);
        return;
    }
    walkRows(*grid_, BatchWalk{}, [&](int row) {
        StatementParams p;
        // All nine parameters are bound on every row, and hours past JumlahJam go as empty
        // strings, so a save clears them.
        for (int k = 1; k <= MaxHours; ++k) {
            const bool shown = k <= JumlahJam;
            QString value = shown ? grid_->Cells(hourColumn(k), row) : QString();
            // In the entry mode an empty shown hour becomes H, and it is written back into the
            // cell so the grid shows what was stored.
            if (mode == Save::EmptyIsPresent && shown && value.isEmpty())
                value = QStringLiteral("H");
            if (shown)
                grid_->setCell(hourColumn(k), row, value);
            p.append({QStringLiteral("jam_") + QString::number(k), value});
        }
        p.append({QStringLiteral("terlambat"), grid_->Cells(ColTerlambat, row)});
        // The id cell is sent as an integer; the lateness goes as text and the statement converts
        // it with cint.
        p.append({QStringLiteral("id"), grid_->Cells(ColId, row).toInt()});
        execNative(QString::fromLatin1(SaveSql), p);
    });
    if (reload)
        reload();
}

Dataset TAttendanceDay::statusCodes()
{
    return nativeRows(QStringLiteral("select * from k_statuskehadiranmhs order by f_kode"));
}

StatementParams TAttendanceDay::classParams(const TClassChain &chain, const QString &sql)
{
    StatementParams p = chain.params(sql);
    // chain.params binds what the chain supplies for the statement; :paket is appended only when
    // the statement names it.
    if (sql.contains(QStringLiteral(":paket")))
        p.append({QStringLiteral("paket"), chain.paket()});
    return p;
}

Dataset TAttendanceDay::dayRows(const TClassChain &chain, const QDate &tanggal, const QString &mingguKe)
{
    // A null mingguKe picks the date-only query; an empty but non-null string still picks the week
    // query and binds that string.
    const QString sql = daySql(!mingguKe.isNull());
    StatementParams p = classParams(chain, sql);
    p.append({QStringLiteral("tanggal"), sqlDate(tanggal)});
    if (!mingguKe.isNull())
        p.append({QStringLiteral("minggu_ke"), mingguKe});
    return nativeRows(sql, p);
}

QWidget *TAttendanceDay::makeLegend(QWidget *parent)
{
    // The four codes with their meanings are fixed; the table is disabled, so it only shows them.
    auto *t = new QTableWidget(4, 2, parent);
    t->setObjectName(QStringLiteral("edtMap"));
    t->setHorizontalHeaderLabels({QStringLiteral("KODE"), QStringLiteral("KETERANGAN")});
    const char *const rows[][2] = {{"H", "HADIR"}, {"I", "IZIN"}, {"S", "SAKIT"}, {"T", "TIDAK HADIR"}};
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 2; ++col)
            t->setItem(r, col, new QTableWidgetItem(QString::fromLatin1(rows[r][col])));
    t->verticalHeader()->hide();
    t->setEnabled(false);
    t->setMaximumHeight(140);
    t->setMaximumWidth(220);
    return t;
}
