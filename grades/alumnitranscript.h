#pragma once
// What the alumni transcript prints, apart from its window: the graduate's data as the
// look-up reads it, the bilingual date lines of the pages' rich memos, the report
// variables of both pages and the print gates.

#include <QList>
#include <QString>
#include <array>
#include <utility>

class Dataset;

namespace report {
class Report;
}

namespace alumni {

// A date in both languages: the Indonesian text, and the English day ("05"), month name
// (as the database pads it), ordinal suffix of the day ("th") and year. The suffix is
// empty for no date and for the stored 1899 placeholder.
struct BilingualDate {
    QString ind;
    QString day;
    QString month;
    QString suffix;
    QString year;
    bool hasEnglish() const { return !suffix.isEmpty(); }
};

struct TwoNames {
    QString ind;
    QString eng;
};

// The graduate's data of the look-up (and the predicate read after it).
struct Graduate {
    QString nim;
    QString kotaLahir;   // place of birth, initial capitals
    QString stls;        // number of the temporary graduation certificate
    BilingualDate lahir;
    BilingualDate masuk; // ind: the entry date as the program formats it
    TwoNames progdi;
    TwoNames jurusan;
    TwoNames gelar;
    BilingualDate lulus;
    BilingualDate cetak; // the certificate date, the date of signing
    QString pudir;
    QString nip;
    QString ipk;
    TwoNames predikat;
    QString noTranskrip;
};

// Reads the look-up row into a graduate (the predicate stays empty).
Graduate graduateFromRow(const Dataset &row);

// Behaviour letters of the first eight qualifying semesters ("B", "C", "K" or nothing).
using Conduct = std::array<QString, 8>;

// One run of a date line: its text, italic or upright, raised by `rise` points.
struct DateRun {
    QString text;
    bool italic = false;
    double rise = 0;
    bool operator==(const DateRun &) const = default;
};

// The ordinal suffix stands 60 twips above the base line: 3 points, at the same size.
inline constexpr double SuffixRise = 3;

// A bilingual date line: `indPrefix` + the Indonesian date + " / ", then `engPrefix` +
// the month (its padding trimmed) + " " + the day, the raised suffix with a blank, and
// ", " + the year. A date without English parts prints its Indonesian part alone, and an
// empty date prints `indPrefix` alone (without its trailing separator).
QList<DateRun> dateLine(const QString &indPrefix, const QString &engPrefix, const BilingualDate &date);

// The runs appended to the memo, all in Arial 9 point.
void appendDateLine(report::Report &r, const QString &memo, const QList<DateRun> &runs);

// The memos of the pages. Every date of the transcript is written by dateLine, the entry
// date too, so that the pages write one date form.
QList<DateRun> birthLine(const Graduate &g);
QList<DateRun> entryLine(const Graduate &g);
QList<DateRun> graduationLine(const Graduate &g);
QList<DateRun> signingLine(const Graduate &g);

using Variables = QList<std::pair<QString, QString>>;

// Report variables of page 1 and page 2, each as a report-language literal (QuotedStr),
// as typed. Semesters 7 and 8 only for the four-year level "D".
Variables pageOneVariables(const Graduate &g, const QString &nama);
Variables pageTwoVariables(const Graduate &g, const QString &nama, int totalSks, const QString &totalNilaiMutu,
                           const Conduct &conduct, const QString &level);

// The print gates in their order.
enum class Gate { NoStudent, FeesOwed, NotGraduated, NoCourses, Open };
// `balance` is the balance as shown: a decimal number, negative while fees are owed. A
// text that is no number cannot show the fees paid and is refused like a debt. A graduate
// with no course listed has no transcript to print.
Gate printGate(const QString &studentId, const QString &balance, const QString &status, bool hasCourses);

// The refusal of a graduate whose transcript holds no course, naming the student.
QString noCoursesMessage(const QString &nim, const QString &nama);

} // namespace alumni
