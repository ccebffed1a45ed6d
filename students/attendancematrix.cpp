/*
 * Shared helpers of the lecturer attendance matrix. The select list adds computed share and hour
 * columns to v_absensidosen, and the headers name the columns from the first meeting on.
 * fillAttendanceMatrix maps the fields to columns in that same order, formats the share and hour
 * cells and colours the meeting cells through attendanceStatusColor, which the student day grid
 * also uses.
 */
#include "students/attendancematrix.h"

#include "database/dataset.h"
#include "platform/stringgrid.h"

namespace {

const char *const ShareFields[] = {"hadir", "tidakhadir"};
// These are listed in header order, HADIR, IZIN, SAKIT, MANGKIR, DINAS; the select computes them
// in another order, which does not matter because the fields are matched by name.
const char *const HourFields[] = {"jamhadir", "jamizin", "jamsakit", "jammangkir", "jamdinas"};

} // namespace

QString attendanceMatrixSelect()
{
    return QStringLiteral(
        "select *,   fn_prosentasekehadirandosen(f_jadwal_id, f_pegawai_id, 'H') as hadir,    "
        "fn_prosentasekehadirandosen(f_jadwal_id, f_pegawai_id, '0') as tidakhadir,  "
        "fn_jumlahjamkehadirandosen(f_jadwal_id, f_pegawai_id, 'H') as jamhadir,  "
        "fn_jumlahjamkehadirandosen(f_jadwal_id, f_pegawai_id, 'S') as jamsakit,  "
        "fn_jumlahjamkehadirandosen(f_jadwal_id, f_pegawai_id, 'I') as jamizin,  "
        "fn_jumlahjamkehadirandosen(f_jadwal_id, f_pegawai_id, 'M') as jammangkir,  "
        "fn_jumlahjamkehadirandosen(f_jadwal_id, f_pegawai_id, 'K') as jamdinas  from v_absensidosen ");
}

QStringList attendanceMatrixHeaders()
{
    QStringList h;
    for (int n = 1; n <= MeetingCount; ++n)
        h << QString::number(n);
    h << QStringLiteral("% HADIR") << QStringLiteral("% TIDAK HADIR") << QStringLiteral("HADIR")
      << QStringLiteral("IZIN") << QStringLiteral("SAKIT") << QStringLiteral("MANGKIR") << QStringLiteral("DINAS");
    return h;
}

void fillAttendanceMatrix(TStringGrid *grid, const QStringList &headers, const Dataset &rows, const QStringList &lead)
{
    GridFill fill;
    // With two lead fields: columns 1 and 2, meetings 3 to 40, shares 41 and 42, hours 43 to 47.
    int col = 1;
    for (const QString &f : lead)
        fill.fields.append({f, col++});
    const int firstMeeting = col;
    for (int n = 1; n <= MeetingCount; ++n)
        fill.fields.append({QStringLiteral("f_hadir_") + QString::number(n), col++});
    const int firstShare = col;
    for (const char *f : ShareFields)
        fill.fields.append({QString::fromLatin1(f), col++});
    const int firstHour = col;
    for (const char *f : HourFields)
        fill.fields.append({QString::fromLatin1(f), col++});
    // Checked from the right: hour columns get " JAM" and share columns " %"; the formatter
    // returns an empty string for lead and meeting columns.
    fill.format = [=](int column, const Field &field) -> QString {
        if (column >= firstHour)
            return field.asString() + QStringLiteral(" JAM");
        if (column >= firstShare)
            return field.asString() + QStringLiteral(" %");
        return QString();
    };
    grid->setIdColumnHidden(false);
    grid->Fill(headers, rows, fill);
    const int lastMeeting = firstMeeting + MeetingCount - 1;
    // Only the 38 meeting columns are coloured, with M as the absence code.
    grid->setColorHook([=](int column, int, const QString &text) -> QColor {
        if (column < firstMeeting || column > lastMeeting)
            return QColor();
        return attendanceStatusColor(text, u"M");
    });
}

QColor attendanceStatusColor(const QString &text, QStringView absent)
{
    if (text == u"S")
        return QColor(Qt::green);
    if (text == u"I")
        return QColor(Qt::yellow);
    if (text == absent)
        return QColor(Qt::red);
    return QColor();
}
