/*
 * Turns the graduate look-up row into a Graduate and builds what the transcript pages print from
 * it. It produces the bilingual date lines written into the pages' rich memos, the quoted
 * variables of pages one and two, and the gate that decides whether printing may go on.
 * graduateFromRow must run first: every line and variable function reads only the Graduate it
 * returns. The predicate is left for the caller to fill in.
 */
#include "grades/alumnitranscript.h"

#include "database/dataset.h"
#include "database/formatting.h"
#include "database/textroutines.h"
#include "platform/report/report.h"
#include "platform/report/reporterror.h"
#include "platform/report/reportformat.h"

#include <QRegularExpression>

namespace alumni {

namespace {

// Each field is read as text, so the functions below only trim, join and quote strings.
QString text(const Dataset &row, const char *field)
{
    return row.FieldByName(QString::fromLatin1(field)).asString();
}

BilingualDate dateOf(const Dataset &row, const char *ind, const char *day, const char *month, const char *suffix,
                     const char *year)
{
    return {text(row, ind), text(row, day), text(row, month), text(row, suffix), text(row, year)};
}

// The entry date as the program writes it; a stored placeholder of 1899 shows nothing.
QString entryDate(const Dataset &row)
{
    const QDate d = row.FieldByName(QStringLiteral("f_tglmasuk")).asDate();
    // A date that DateToTextOrBlank turns to blank gives an empty entry date. Otherwise the date
    // is formatted here, not taken as database text.
    return DateToTextOrBlank(d).isEmpty() ? QString() : FormatDateTime(QStringLiteral("DD MMMM YYYY"), d);
}

QString quoted(const QString &s)
{
    return QuotedStr(s);
}

} // namespace

// Field names are read as they stand; each date gathers five fields, one for its Indonesian text
// and four for its English parts.
Graduate graduateFromRow(const Dataset &row)
{
    Graduate g;
    g.nim = text(row, "f_nim");
    g.kotaLahir = text(row, "f_namakotalahir");
    g.stls = text(row, "f_nostls");
    g.lahir = dateOf(row, "tgllahir_ind", "tgl_lahir_eng", "bulan_lahir_eng", "abr_eng_lahir", "tahun_lahir_eng");
    // The entry date's Indonesian part comes from entryDate, not from a database text like the
    // other dates.
    g.masuk = {entryDate(row), text(row, "tgl_tglmasuk_eng"), text(row, "bulan_tglmasuk_eng"), text(row, "abr_tglmasuk"),
               text(row, "tahun_tglmasuk_eng")};
    g.progdi = {text(row, "fn_namaprogdi"), text(row, "fn_namaprogdi_eng")};
    g.jurusan = {text(row, "fn_namajurusan"), text(row, "fn_namajurusan_eng")};
    g.gelar = {text(row, "fn_gelarjenjang"), text(row, "fn_gelarjenjang_eng")};
    g.lulus = dateOf(row, "tgllulus_ind", "tgl_lulus_eng", "bulan_lulus_eng", "abr_eng_lulus", "tahun_lulus_eng");
    g.cetak = dateOf(row, "tglcetak_ind", "tgl_tglcetak_eng", "bulan_tglcetak_eng", "abr_eng_tglcetak",
                     "tahun_tglcetak_eng");
    g.pudir = text(row, "pudir");
    g.nip = text(row, "nip");
    g.ipk = text(row, "fn_ipk");
    g.noTranskrip = text(row, "f_nomortranskrip");
    return g;
}

QList<DateRun> dateLine(const QString &indPrefix, const QString &engPrefix, const BilingualDate &date)
{
    // For example, the signing prefix "Karsapura, " with no date loses its trailing comma and
    // blank and prints "Karsapura" alone. An empty prefix gives no run at all.
    if (date.ind.isEmpty()) {
        // No date: the place alone, without the separator that would lead to a date.
        QString place = indPrefix;
        while (place.endsWith(u' ') || place.endsWith(u','))
            place.chop(1);
        return place.isEmpty() ? QList<DateRun>{} : QList<DateRun>{{place}};
    }
    // An empty suffix means no English parts, so only the Indonesian half is printed, without " /
    // ".
    if (!date.hasEnglish())
        return {{indPrefix + date.ind}};
    // The database pads English month names to the longest one: one blank, then the day.
    return {{indPrefix + date.ind + QStringLiteral(" / ")},
            {engPrefix + date.month.trimmed() + u' ' + date.day.trimmed(), true},
            {date.suffix.trimmed() + u' ', true, SuffixRise},
            {QStringLiteral(", ") + date.year.trimmed(), true}};
}

void appendDateLine(report::Report &r, const QString &memo, const QList<DateRun> &runs)
{
    report::RichMemo m = r.FindRichMemo(memo);
    // A layout without the named memo stops the print with the file and memo name, rather than
    // silently dropping the line.
    if (!m)
        throw ReportError(QStringLiteral("%1: no rich memo \"%2\"").arg(r.fileName(), memo));
    for (const DateRun &run : runs)
        m.append(run.text, QStringLiteral("Arial"), 9, run.italic, run.rise);
}

// The place leads both halves, so the English part repeats it. With no birth city and no date, the
// ", " prefix is chopped to nothing.
QList<DateRun> birthLine(const Graduate &g)
{
    const QString place = g.kotaLahir + QStringLiteral(", ");
    return dateLine(place, place, g.lahir);
}

QList<DateRun> entryLine(const Graduate &g)
{
    return dateLine(QString(), QString(), g.masuk);
}

QList<DateRun> graduationLine(const Graduate &g)
{
    return dateLine(QString(), QString(), g.lulus);
}

QList<DateRun> signingLine(const Graduate &g)
{
    // The English half is left without a place, so the place appears once, before the Indonesian
    // date.
    return dateLine(QStringLiteral("Karsapura, "), QString(), g.cetak);
}

Variables pageOneVariables(const Graduate &g, const QString &nama)
{
    // Only the English entry month is trimmed; day, suffix and year are passed with any padding
    // they have.
    return {{QStringLiteral("no"), quoted(g.stls)},
            {QStringLiteral("nama"), quoted(nama)},
            {QStringLiteral("nim"), quoted(g.nim)},
            {QStringLiteral("tgl_masuk"), quoted(g.masuk.ind)},
            {QStringLiteral("jurusan"), quoted(g.jurusan.ind)},
            {QStringLiteral("jurusan_eng"), quoted(g.jurusan.eng)},
            {QStringLiteral("progdi"), quoted(g.progdi.ind)},
            {QStringLiteral("progdi_eng"), quoted(g.progdi.eng)},
            {QStringLiteral("gelar"), quoted(g.gelar.ind)},
            {QStringLiteral("gelar_eng"), quoted(g.gelar.eng)},
            {QStringLiteral("bulan_masuk"), quoted(g.masuk.month.trimmed())},
            {QStringLiteral("tgl_masuk_eng"), quoted(g.masuk.day)},
            {QStringLiteral("abr_tglmasuk"), quoted(g.masuk.suffix)},
            {QStringLiteral("thn_masuk"), quoted(g.masuk.year)},
            {QStringLiteral("no_transkrip"), quoted(g.noTranskrip)}};
}

Variables pageTwoVariables(const Graduate &g, const QString &nama, int totalSks, const QString &totalNilaiMutu,
                           const Conduct &conduct, const QString &level)
{
    // The predicate variables stay empty unless the caller set them after graduateFromRow.
    Variables v = {{QStringLiteral("no"), quoted(g.stls)},
                   {QStringLiteral("pudir1"), quoted(g.pudir)},
                   {QStringLiteral("nip"), quoted(g.nip)},
                   {QStringLiteral("ipk"), quoted(g.ipk)},
                   {QStringLiteral("yudisium_ind"), quoted(g.predikat.ind)},
                   {QStringLiteral("yudisium_eng"), quoted(g.predikat.eng)},
                   {QStringLiteral("nama"), quoted(nama)},
                   {QStringLiteral("t_sks"), quoted(QString::number(totalSks))},
                   {QStringLiteral("t_nilaimutu"), quoted(totalNilaiMutu)},
                   {QStringLiteral("no_transkrip"), quoted(g.noTranskrip)}};
    // Only the four-year level has semesters 7 and 8; for the others they stay blank.
    const int semesters = level == u"D" ? 8 : 6;
    for (int k = 1; k <= 8; ++k) {
        const QString name = QStringLiteral("semester_%1").arg(k);
        const bool shown = k <= semesters;
        const QString letter = conduct[size_t(k - 1)];
        // For example, k = 3 gives "3 : " followed by the Indonesian words of the third letter,
        // and the English variable gets " / " followed by the English words.
        v.append({name, quoted(shown ? QString::number(k) + QStringLiteral(" : ") + ConductToWords(letter, QStringLiteral("ind"))
                                     : QString())});
        v.append({name + QStringLiteral("_eng"),
                  quoted(shown ? QStringLiteral(" / ") + ConductToWords(letter, QStringLiteral("eng")) : QString())});
    }
    return v;
}

// The gates are checked in enum order, and the first one that fails is returned.
Gate printGate(const QString &studentId, const QString &balance, const QString &status, bool hasCourses)
{
    if (studentId.trimmed().isEmpty())
        return Gate::NoStudent;
    // Read as a decimal, so that a debt of less than one rupiah is still a debt.
    static const QRegularExpression number(QStringLiteral("^\\s*(-?)(\\d+)(?:\\.(\\d+))?\\s*$"));
    // For example, "-0.50" gives the digits "050", which are non-zero, so the balance is a debt.
    // "-0.00" passes. "1,000" and an empty text do not match the pattern and are refused as a
    // debt.
    const QRegularExpressionMatch m = number.match(balance);
    if (!m.hasMatch())
        return Gate::FeesOwed;
    const QString digits = m.captured(2) + m.captured(3);
    const bool nonZero = digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (!m.captured(1).isEmpty() && nonZero)
        return Gate::FeesOwed;
    // The status must be exactly "LULUS": case and blanks are not normalised.
    if (status != u"LULUS")
        return Gate::NotGraduated;
    if (!hasCourses)
        return Gate::NoCourses;
    return Gate::Open;
}

QString noCoursesMessage(const QString &nim, const QString &nama)
{
    return QStringLiteral("Transkrip mahasiswa %1 - %2 belum berisi matakuliah, transkrip tidak dicetak")
        .arg(nim.trimmed(), nama.trimmed());
}

} // namespace alumni
