#pragma once
// The academic filter bar: the department, programme and curriculum selectors (and the
// academic year, semester and intake where a window asks for them) in one row. The
// curricula are every curriculum of the courses. The controls keep their names (cmbJurusan,
// cmbProgdi, cmbKurikulum, cmbThakad, cmbSemester, cmbAngkatan), so windows and tests find
// them by those names.
//
// A department chosen by the operator refills the programmes of that department (the
// first one chosen) and, when the bar has a semester, the semesters of its programme
// type; then, as for any other choice, the bar emits changed() once.

#include "selectors/selectorchain.h"

class QHBoxLayout;

class TAcademicFilterBar : public TSelectorChain {
    Q_OBJECT
public:
    static constexpr Parts Courses = Parts(Jurusan | Progdi | Kurikulum);

    // Builds and fills the parts asked for (Jurusan, Progdi, Kurikulum, Thakad, Semester,
    // Angkatan); a database error is raised (the default error box) and leaves the bar as
    // far as it was filled.
    explicit TAcademicFilterBar(Parts parts = Courses, QWidget *parent = nullptr);

    // The row, for a window that adds its own buttons (for example "&Browse") after the bar.
    QHBoxLayout *row() const;

    // Refills the programmes of the chosen department without emitting changed().
    void refillProgdi() { refillFromDepartment(); }

    // The choice as the parameters jurusan_id, progdi_id and kurikulum (those of the parts
    // the bar has). An unchosen department or programme is bound as NULL, so it matches no row.
    StatementParams params() const;

Q_SIGNALS:
    void changed();
};
