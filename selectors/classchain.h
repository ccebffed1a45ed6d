#pragma once
// The class selector chain of the teaching windows (timetables, attendance, grades): the
// department, its programmes, the programme's curricula on one row; the period (academic
// year, semester or term, teaching mode) and the class (package "1" to "14" and letter
// "A" to "Z") on the second.
//
// A choice refills what depends on it: a department its programmes (the first chosen)
// and the semesters of its programme type, a programme its curricula (the first chosen).
// Then the chain emits changed() once with the part the operator chose, and each window
// decides there whether that empties or reloads its grid.

#include "selectors/selectorchain.h"

class TClassChain : public TSelectorChain {
    Q_OBJECT
public:
    static constexpr Parts Period = Parts(Jurusan | Progdi | Kurikulum | Thakad | Semester | Perkuliahan);
    static constexpr Parts WithClass = Parts(Period | Paket | Kelas);

    // Builds and fills the parts asked for; a database error is raised (the default error
    // box) and leaves the chain as far as it was filled.
    explicit TClassChain(Parts parts = Period, QWidget *parent = nullptr);

    // The choice as the parameters jurusan_id, progdi_id, kurikulum, thakad, semester,
    // perkuliahan, semestermk (the package) and kelas, for the parts the chain has and
    // the statement names. An unchosen department or programme is bound as NULL, so it
    // matches no row.
    StatementParams params(const QString &sql) const;

Q_SIGNALS:
    void changed(TSelectorChain::Part part);
};
