#pragma once
// The class selector chain of the teaching windows (timetables, attendance, grades): the
// department, its programmes, the programme's curricula, the period (academic year,
// semester or term, teaching mode) and the class (package "1" to "14" and letter "A" to
// "Z"). The controls keep their names (cmbJurusan, cmbProgdi, cmbKurikulum, cmbThakad,
// cmbSemester, cmbPerkuliahan, cmbSemesterMK, cmbKelas).
//
// A choice refills what depends on it: a department its programmes (the first chosen)
// and the semesters of its programme type, a programme its curricula (the first chosen).
// Then the chain emits changed() once with the part the operator chose, and each window
// decides there whether that empties or reloads its grid.

#include "database/statements.h"

#include <QFlags>
#include <QMap>
#include <QString>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class TColumnComboBox;

class TClassChain : public QWidget {
    Q_OBJECT
public:
    enum Part {
        Jurusan = 1,
        Progdi = 2,
        Kurikulum = 4,
        Thakad = 8,
        Semester = 16,
        Perkuliahan = 32,
        Paket = 64,
        Kelas = 128
    };
    Q_DECLARE_FLAGS(Parts, Part)
    static constexpr Parts Period = Parts(Jurusan | Progdi | Kurikulum | Thakad | Semester | Perkuliahan);
    static constexpr Parts WithClass = Parts(Period | Paket | Kelas);

    // Builds and fills the parts asked for; a database error is raised (the default error
    // box) and leaves the chain as far as it was filled.
    explicit TClassChain(Parts parts = Period, QWidget *parent = nullptr);

    // The chosen values; empty (0 for the numbers) while a selector has no item chosen.
    QString jurusanId() const;
    QString programmeType() const; // column 5 of the department: "A" semesters, otherwise terms
    QString progdiId() const;
    QString kurikulum() const;
    QString thakad() const;
    int semester() const;    // position + 1
    int perkuliahan() const; // position + 1
    QString paket() const;
    QString kelas() const;

    // The choice as the parameters jurusan_id, progdi_id, kurikulum, thakad, semester,
    // perkuliahan, semestermk (the package) and kelas, for the parts the chain has and
    // the statement names. An unchosen department or programme is bound as NULL, so it
    // matches no row.
    StatementParams params(const QString &sql) const;
    // The label before a part, for a window whose screen words it otherwise.
    void setCaption(Part part, const QString &text);

    TColumnComboBox *cmbJurusan = nullptr;
    TColumnComboBox *cmbProgdi = nullptr;
    QComboBox *cmbKurikulum = nullptr;
    QComboBox *cmbThakad = nullptr;
    QComboBox *cmbSemester = nullptr;
    QComboBox *cmbPerkuliahan = nullptr;
    QComboBox *cmbSemesterMK = nullptr;
    QComboBox *cmbKelas = nullptr;

Q_SIGNALS:
    void changed(TClassChain::Part part);

private:
    QComboBox *addPlain(Part part, const char *name, const QString &label, int row);
    void addLabelled(Part part, QWidget *w, const QString &label, int row);
    void refillFromJurusan();
    void refillKurikulum();

    QGridLayout *grid_;
    int cols_[2] = {0, 0};
    QMap<Part, QLabel *> captions_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TClassChain::Parts)

// The class letters "A" to "Z", "A" chosen.
void FillKelasCombo(QComboBox *cmb);
