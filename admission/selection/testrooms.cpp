/*
 * Holds helpers for the room grids of the test-day print windows: headers, the select's leading
 * columns, the grid's look, and a loader that saves a snapshot and fills the grid through the Col
 * column numbers. The header list, the count fields in the caller's select and the counts passed
 * to load must line up, since count i goes to column FirstCount + i.
 */
#include "admission/selection/testrooms.h"

#include "database/loginstate.h"
#include "database/photos.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"

namespace testrooms {

QStringList headers(const QStringList &countHeaders)
{
    return QStringList{QStringLiteral("NO"),           QStringLiteral("ID"),    QStringLiteral("PRINT"),
                       QStringLiteral("NO UJIAN AWAL"), QStringLiteral("AKHIR"), QStringLiteral("RUANG / GEDUNG"),
                       QStringLiteral("DAYA TAMPUNG")} +
           countHeaders;
}

QString selectColumns()
{
    // The text ends with a comma, so the caller must append at least one count expression and its
    // from clause.
    return QStringLiteral(" select f_ruangujian_id, f_nomorawal, f_nomorakhir, f_koderuang, f_kodegedung, f_dayatampung, "
                          " f_koderuang || ' / GEDUNG ' || f_kodegedung as ruang, ");
}

void setUpGrid(TStringGrid *grid)
{
    grid->setRowHeight(0, 40);
    grid->setRowSelect(true);
    for (int col = 0; col < 9; ++col)
        grid->setColAlignment(col, col == Ruang ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Only PRINT is editable, so the operator can tick rooms but not change the room data.
    grid->setColEditable(Print, true);
}

void load(TStringGrid *grid, const QStringList &headers, const QString &sql, const StatementParams &params,
          const QStringList &counts, const QString &cdsFile)
{
    WaitCursor wait;
    grid->ResetGrid(headers);
    const Dataset rows = nativeRows(sql, params);
    // The rows are saved to the snapshot file before the grid is filled.
    rows.SaveToFile(PathCds + cdsFile);
    GridFill fill;
    fill.idField = QStringLiteral("f_ruangujian_id");
    fill.checkColumn = Print;
    fill.fields = {{QStringLiteral("f_nomorawal"), NomorAwal},
                   {QStringLiteral("f_nomorakhir"), NomorAkhir},
                   {QStringLiteral("ruang"), Ruang},
                   {QStringLiteral("f_dayatampung"), DayaTampung}};
    // For example, counts {"jumlah"} puts that field in column 7.
    for (int i = 0; i < counts.size(); ++i)
        fill.fields.append({counts.at(i), FirstCount + i});
    grid->Fill(headers, rows, fill);
}

} // namespace testrooms

QString applicantPhotoPath(int camaruId)
{
    // For example, id 42 gives PathFoto + "camaru/42.jpg".
    return PathFoto + QStringLiteral("camaru/") + QString::number(camaruId) + QStringLiteral(".jpg");
}

void writeApplicantPhoto(int camaruId, const QByteArray &bytes)
{
    writePhotoFileAt(applicantPhotoPath(camaruId), bytes);
}
