#pragma once
// The department -> programme -> period header of the windows that work on a whole
// programme (finance and the bank files): the departments the operator may work on, the
// department's programmes (its id bound, never pasted), the academic year and the semester
// named by the department's programme type, and on request the intake year, the admission
// track and the teaching mode; labels above one another with the period in a box beside.
// A change of department refills programme and semester; the window reacts through the
// signals.

#include "selectors/selectorchain.h"

class TPeriodHeader : public TSelectorChain {
    Q_OBJECT
public:
    // parts: any of Progdi, Angkatan, JalurMasuk and Perkuliahan; the department, the
    // academic year and the semester are always there.
    TPeriodHeader(QWidget *parent, int parts, Semesters semesters);

    // The department's programmes and semesters again, as choosing a department does.
    void departmentChosen() { refillFromDepartment(); }

    // The named ones of :thakad, :semester, :jurusan_id, :progdi_id, :angkatan, :jalurmasuk
    // and :perkuliahan (a statement binds exactly the names its text holds). An unchosen
    // department or programme is bound as 0 and a header without a teaching mode binds the
    // regular one, 1.
    StatementParams params(const QStringList &names) const;

Q_SIGNALS:
    void departmentChanged();
    void programmeChanged();
    void cohortChanged();
    void yearChanged();
};
