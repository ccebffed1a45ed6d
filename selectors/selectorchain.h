#pragma once
// The selector chain: where the courses come from (the programme type, the department, its
// programmes and curricula, the intake year, the admission track) and the period (academic
// year, semester or term, teaching mode) with the class (package and letter). A window asks
// for the parts it shows and how they are laid out; TAcademicFilterBar, TClassChain and
// TPeriodHeader are the chains most windows use.
//
// The controls keep their names (cmbProgramPendidikan, cmbJurusan, cmbProgdi, cmbKurikulum,
// cmbAngkatan, cmbJalurMasuk, cmbThakad, cmbSemester, cmbPerkuliahan, cmbSemesterMK,
// cmbKelas), so windows and tests find them by name.
//
// A choice refills what depends on it and then the chain emits chosen() once with the part:
// - a programme type refills its academic years, its semesters or terms and the teaching
//   modes;
// - a department refills its programmes (the first chosen), the semesters of its programme
//   type and, where the curricula are the programme's, the curricula;
// - a programme refills its curricula, where they are the programme's;
// - where the semesters are counted from the intake, a programme, intake year or academic
//   year refills the semesters.

#include "database/statements.h"

#include <QFlags>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class TColumnComboBox;

class TSelectorChain : public QWidget {
    Q_OBJECT
public:
    enum Part {
        ProgramPendidikan = 0x1,
        Jurusan = 0x2,
        Progdi = 0x4,
        Kurikulum = 0x8,
        Angkatan = 0x10,
        JalurMasuk = 0x20,
        Thakad = 0x40,
        Semester = 0x80,
        Perkuliahan = 0x100,
        Paket = 0x200,
        Kelas = 0x400
    };
    Q_DECLARE_FLAGS(Parts, Part)

    enum class Layout {
        Row,     // one row, each selector after its label
        TwoRows, // a grid: where the courses come from on the first row, the period and the class on the second
        Header,  // label and selector one under another, the period in a box "Periode Perkuliahan" beside them
        Form     // label and selector one under another
    };
    // How the semesters are named: by the programme type, or counted from the intake year
    // (for a cohort: "Semester k", "Semester k+1").
    enum class Semesters { ByProgramme, ByCohort };
    // The curricula: every curriculum of the courses, or the chosen programme's.
    enum class Curricula { All, OfProgramme };

    struct Options {
        Parts parts;
        Layout layout = Layout::Row;
        Semesters semesters = Semesters::ByProgramme;
        Curricula curricula = Curricula::All;
        // The label before a part where it is not the usual one; an empty text shows none.
        QMap<Part, QString> captions;
        // The programme type of a chain with neither a programme type nor a department.
        QString programmeType;
        // Academic years from this intake year on (otherwise from 1998, or those of the
        // chosen programme type), the active one chosen.
        std::optional<int> firstYear;
        // The programme type refills the period on every change of its item, also one the
        // program makes, instead of on the operator's choice only.
        bool followEveryProgrammeChange = false;
    };

    // Builds the parts asked for, empty: fill() fills them.
    TSelectorChain(const Options &options, QWidget *parent);

    // Fills every selector (the period ones on the active period) and what depends on the
    // first programme type or department; a database error is raised (the default error
    // box) and leaves the chain as far as it was filled.
    void fill();
    // Refills what depends on the programme type or the department, without emitting chosen().
    void refillFromDepartment();
    void refillSemester();
    // Chooses by key, without emitting chosen(): the department, what depends on it, the
    // programme, and the curriculum by its text. A key not among the rows chooses none.
    void choose(const QString &jurusanId, const QString &progdiId, const QString &kurikulum = QString());
    // Chooses the period stored as active for the chosen programme type; a stored year the
    // list lacks chooses none, and without a stored row the choice stays.
    void chooseActivePeriod();
    // The label before a part, for a window whose screen words it otherwise.
    void setCaption(Part part, const QString &text);

    // The chosen values; empty (0 for the numbers) while a selector is missing or has no
    // item chosen.
    QString programmeType() const; // "A" semesters, otherwise terms
    QString jurusanId() const;
    QString progdiId() const;
    QString kurikulum() const;
    QString angkatan() const;
    QString jalurMasuk() const;
    QString thakad() const;
    int semester() const;    // position + 1, whatever the label
    int perkuliahan() const; // position + 1
    QString paket() const;
    QString kelas() const;

    // The named ones of jurusan_id, progdi_id, kurikulum, thakad, semester, perkuliahan,
    // kelas and semestermk (the package), for the parts the chain has. An unchosen
    // department or programme is bound as NULL, so it matches no row.
    StatementParams choiceParams(const QStringList &names) const;

    TColumnComboBox *cmbProgramPendidikan = nullptr;
    TColumnComboBox *cmbJurusan = nullptr;
    TColumnComboBox *cmbProgdi = nullptr;
    QComboBox *cmbKurikulum = nullptr;
    QComboBox *cmbAngkatan = nullptr;
    TColumnComboBox *cmbJalurMasuk = nullptr;
    QComboBox *cmbThakad = nullptr;
    QComboBox *cmbSemester = nullptr;
    QComboBox *cmbPerkuliahan = nullptr;
    QComboBox *cmbSemesterMK = nullptr;
    QComboBox *cmbKelas = nullptr;

Q_SIGNALS:
    void chosen(TSelectorChain::Part part);

private:
    void build();
    QComboBox *create(Part part, const QString &name, QWidget *owner);
    void place(Part part, const QString &defaultCaption, QWidget *selector);
    void connectParts();
    void partChosen(Part part);
    void refillKurikulum();

    Options options_;
    QMap<Part, QLabel *> captions_;
    QWidget *periodBox_ = nullptr;
    int cells_[2] = {0, 0};
    bool filling_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSelectorChain::Parts)

// The programmes of a department, its id bound: "select f_progdi_id, f_kodeprogdi,
// f_namaprogdi from t_progdi where f_jurusan_id = :jurusan_id order by f_kodeprogdi".
void FillProgdiCombo(TColumnComboBox *cmb, const QString &jurusanId);
// The class letters "A" to "Z", "A" chosen.
void FillKelasCombo(QComboBox *cmb);
