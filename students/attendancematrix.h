#pragma once
// The lecturer attendance matrix shared by the browse and print windows: per lecturer of
// a schedule row, the status at meetings 1 to 38, the shares present and absent and the
// hours per status. Status S shows green, I yellow and M red.

#include "database/statements.h"

#include <QColor>
#include <QString>
#include <QStringList>

class TStringGrid;

// The colour of an attendance status: sick (S) green, leave (I) yellow, the absence code
// (M for lecturers, T for students) red, none for any other text.
QColor attendanceStatusColor(const QString &text, QStringView absent);

// The meetings a schedule row has columns for.
constexpr int MeetingCount = 38;

// The select list of the matrix: every column of v_absensidosen, then the shares
// (hadir, tidakhadir) and the hours per status (jamhadir, jamsakit, jamizin,
// jammangkir, jamdinas).
QString attendanceMatrixSelect();

// Header texts of the matrix columns from the first meeting on: "1" to "38", "% HADIR",
// "% TIDAK HADIR", "HADIR", "IZIN", "SAKIT", "MANGKIR", "DINAS".
QStringList attendanceMatrixHeaders();

// Fills the grid: `lead` gives the fields of the columns before the meetings (the first
// at column 1); the meetings follow, then the shares with " %" and the hours with " JAM".
// The status colours apply to the meeting columns.
void fillAttendanceMatrix(TStringGrid *grid, const QStringList &headers, const Dataset &rows,
                          const QStringList &lead);
