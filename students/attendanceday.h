#pragma once
// The day grid of the student attendance windows: one row per student of a class on one
// date, its leave, sickness and absence counts, the lateness and one column per lesson
// hour of the day ("H", "I", "S", "T" or empty). The entry window, the correction window
// and the browse share it; the two that edit add the hour check boxes c1 to c9, the
// status pop-up and a save, which either stores an empty hour within the day as present
// (the entry) or stores the hours as typed (the correction).
//
// Columns: 0 "NO", 1 the row id (hidden), 2 "NIM", 3 "NAMA", 4 "IZIN", 5 "SAKIT",
// 6 "ALPA", 7 "TERLAMBAT", with the compensation 8 "KOMPEN IZIN" and 9 "KOMPEN T.IZIN",
// then the hours "1" to JumlahJam.

#include "database/statements.h"

#include <QObject>
#include <QStringList>
#include <array>

class QCheckBox;
class QHBoxLayout;
class QMenu;
class QWidget;
class TClassChain;
class TStringGrid;

class TAttendanceDay : public QObject {
    Q_OBJECT
public:
    enum class Save { EmptyIsPresent, AsTyped };
    enum { ColId = 1, ColTerlambat = 7 };
    static constexpr int MaxHours = 9;
    static constexpr int MaxTerlambat = 90;

    TAttendanceDay(QWidget *owner, TStringGrid *grid, bool compensation);

    // The lesson hours of the day; it decides the hour columns and the boxes shown.
    int JumlahJam = 0;
    int hourColumn(int hour) const { return firstHour_ + hour - 1; }
    // Whether the stored hours are shown: only on a day of 5 to 9 hours, the days a save
    // takes.
    static bool savableHours(int hours) { return hours >= 5 && hours <= MaxHours; }
    bool hoursLoaded() const { return savableHours(JumlahJam); }

    // The empty grid with the hour columns of JumlahJam.
    void resetGrid();
    // The day's rows (the day query's columns) into the grid.
    void load(const Dataset &rows);

    // Editing: the lateness as digits (above the limit refused), the hours from a
    // drop-down of the status codes and an empty entry, the check boxes (into `boxes`)
    // and the pop-up on a double-click in columns 0 to 3.
    void makeEditable(QHBoxLayout *boxes);
    // The boxes of the day's hours shown, c1 to c<JumlahJam>; with `hideAgain` false a shown
    // box stays shown.
    void showHourBoxes(bool hideAgain);
    bool hourTicked(int hour) const;
    // The pop-up's rule on one row: a shown, ticked hour gets the code, others are emptied.
    void setRowStatus(int row, const QString &code);
    // "&Ubah Absensi": hour 0 is every hour by the boxes, 1 to 9 that hour of every row.
    void setAllStatus(const QString &code, int hour);
    // Saves every row with an id (rows saved before an error stay), then `reload`. A day
    // outside 5 to 9 hours is refused with a warning: its stored hours are not shown, so
    // a save would overwrite them unseen.
    void save(Save mode, const std::function<void()> &reload);

    std::array<QCheckBox *, MaxHours> c{};
    QMenu *PopupMenu1 = nullptr;

    // The status codes in code order ("select * from k_statuskehadiranmhs").
    static Dataset statusCodes();
    // The day query: with a week the entry window's rows, without it every row of the date.
    static Dataset dayRows(const TClassChain &chain, const QDate &tanggal, const QString &mingguKe = QString());
    // The class list's parameters of the chain, with the package as `paket`.
    static StatementParams classParams(const TClassChain &chain, const QString &sql);
    // The legend "KODE" / "KETERANGAN" of the four codes (edtMap).
    static QWidget *makeLegend(QWidget *parent);

private:
    QWidget *owner_;
    TStringGrid *grid_;
    bool compensation_;
    int firstHour_;
};

// The date as the statements take it, "DD/MM/YYYY".
QString attendanceDateText(const QDate &date);
