#pragma once
// What the test-day print windows share: the list of allocated test rooms with a "PRINT"
// box per room, and the applicants' photo files.

#include "database/statements.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TStringGrid;
struct FieldColumn;

// The room grid's fixed columns: 0 "NO", 1 "ID" (hidden), 2 "PRINT", 3 "NO UJIAN AWAL",
// 4 "AKHIR", 5 "RUANG / GEDUNG", 6 "DAYA TAMPUNG"; the window's count columns follow.
namespace testrooms {
enum Col { Print = 2, NomorAwal = 3, NomorAkhir = 4, Ruang = 5, DayaTampung = 6, FirstCount = 7 };
QStringList headers(const QStringList &countHeaders);
// The select's columns before the window's counts: every allocated room of every
// building, with its "RUANG / GEDUNG" text as "ruang".
QString selectColumns();
// Sets the grid's look: header row 40, odd rows cream, "RUANG / GEDUNG" left-aligned.
void setUpGrid(TStringGrid *grid);
// Runs the room select, saves its rows to PathCds + cdsFile and lists them with an
// unticked box per room; `counts` are the count fields in the columns after column 6.
void load(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
          const QStringList &counts, const QString &cdsFile);
} // namespace testrooms

// The photo file of an applicant: PathFoto + "camaru/" + id + ".jpg".
QString applicantPhotoPath(int camaruId);
// Writes exactly these bytes (none: an empty file), replacing an earlier file, owner-only
// as every photo file. The folder is never created: a missing one throws TarveloError
// naming the file.
void writeApplicantPhoto(int camaruId, const QByteArray &bytes);
