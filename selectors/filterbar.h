#pragma once
// The academic filter bar: the department, programme and curriculum selectors (and the
// academic year, semester and intake where a window asks for them) in one row, filled by
// the shared fillers. The controls keep their names (cmbJurusan, cmbProgdi, cmbKurikulum,
// cmbThakad, cmbSemester, cmbAngkatan), so windows and tests find them by those names.
//
// A department chosen by the operator refills the programmes of that department (the
// first one chosen) and, when the bar has a semester, the semesters of its programme
// type; then, as for any other choice, the bar emits changed() once.

#include "database/statements.h"

#include <QFlags>
#include <QMap>
#include <QString>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class TColumnComboBox;

class TAcademicFilterBar : public QWidget {
    Q_OBJECT
public:
    enum Part { Jurusan = 1, Progdi = 2, Kurikulum = 4, Thakad = 8, Semester = 16, Angkatan = 32 };
    Q_DECLARE_FLAGS(Parts, Part)
    static constexpr Parts Courses = Parts(Jurusan | Progdi | Kurikulum);

    // Builds and fills the parts asked for; a database error is raised (the default
    // error box) and leaves the bar as far as it was filled.
    explicit TAcademicFilterBar(Parts parts = Courses, QWidget *parent = nullptr);

    // The row, for a window that adds its own buttons (for example "&Browse") after the bar.
    QHBoxLayout *row() const { return row_; }

    // The chosen values; empty while a selector has no item chosen.
    QString jurusanId() const;
    QString programmeType() const; // "A" semesters, otherwise terms
    QString progdiId() const;
    QString kurikulum() const;

    // Refills the programmes of the chosen department without emitting changed().
    void refillProgdi();
    // Chooses by key, without emitting changed(): the department, its programmes refilled,
    // the programme, and the curriculum by its text. A key not among the rows chooses none.
    void choose(const QString &jurusanId, const QString &progdiId, const QString &kurikulum = QString());
    // The label before a part, for a window whose screen words it otherwise.
    void setCaption(Part part, const QString &text);

    // The choice as the parameters jurusan_id, progdi_id and kurikulum (those of the parts
    // the bar has). An unchosen department or programme is bound as NULL, so it matches no row.
    StatementParams params() const;

    TColumnComboBox *cmbJurusan = nullptr;
    TColumnComboBox *cmbProgdi = nullptr;
    QComboBox *cmbKurikulum = nullptr;
    QComboBox *cmbThakad = nullptr;
    QComboBox *cmbSemester = nullptr;
    QComboBox *cmbAngkatan = nullptr;

Q_SIGNALS:
    void changed();

private:
    QComboBox *addPlain(Part part, const char *name, const QString &label);
    void addLabel(Part part, const QString &text);
    QHBoxLayout *row_;
    QMap<Part, QLabel *> captions_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TAcademicFilterBar::Parts)

// The programmes of a department, its id bound: "select f_progdi_id, f_kodeprogdi,
// f_namaprogdi from t_progdi where f_jurusan_id = :jurusan_id order by f_kodeprogdi".
void FillProgdiCombo(TColumnComboBox *cmb, const QString &jurusanId);
