#pragma once
// The department -> programme -> period header of the finance windows that work on a
// whole programme: the departments the operator may work on, the department's programmes
// (its id bound, never pasted), the academic year and the semester named by the
// department's programme type, and on request the intake year, the admission track and
// the teaching mode. A change of department refills programme and semester; the window
// reacts through the signals.

#include "database/statements.h"

#include <QWidget>

class QComboBox;
class QGridLayout;
class TColumnComboBox;

class TPeriodHeader : public QWidget {
    Q_OBJECT
public:
    enum Part { Progdi = 1, Angkatan = 2, JalurMasuk = 4, Perkuliahan = 8 };
    // How the semesters are named: by the programme type, or counted from the intake year
    // (for a cohort: "Semester k", "Semester k+1").
    enum class Semesters { ByProgramme, ByCohort };

    TPeriodHeader(QWidget *parent, int parts, Semesters semesters);
    // Fills every selector (the period ones on the active period) and the department's lists.
    void fill();

    QString jurusanId() const;
    QString programmeType() const;
    QString progdiId() const; // "0" when none is chosen
    QString thakad() const;
    int semester() const;     // position + 1, whatever the label
    int perkuliahan() const;  // position + 1
    QString angkatan() const;
    QString jalurMasuk() const;
    // The named ones of :thakad, :semester, :jurusan_id, :progdi_id, :angkatan, :jalurmasuk
    // and :perkuliahan (a statement binds exactly the names its text holds).
    StatementParams params(const QStringList &names) const;

    // The department's programmes and semesters again, as choosing a department does.
    void departmentChosen();
    void refillSemester();

    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi = nullptr;
    QComboBox *cmbAngkatan = nullptr;
    TColumnComboBox *cmbJalurMasuk = nullptr;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan = nullptr;

Q_SIGNALS:
    void departmentChanged();
    void programmeChanged();
    void cohortChanged();
    void yearChanged();

private:
    Semesters semesters_;
};
