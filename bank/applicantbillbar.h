#pragma once
// The selection the applicant bill windows share: the admission cohort and the study
// group, track and registration place combos, each sending its code (column 0).

#include "database/statements.h"

#include <QString>

class QFormLayout;
class QLabel;
class QWidget;
class TColumnComboBox;

struct ApplicantBillBar {
    QLabel *txtAngkatan = nullptr;
    TColumnComboBox *cmbKelompokStudi = nullptr;
    TColumnComboBox *cmbJalurMasuk = nullptr;
    TColumnComboBox *cmbLokasiDaftar = nullptr;

    // Makes the controls as rows of the form and fills them.
    void build(QWidget *owner, QFormLayout *form);
    // :angkatan, :kelompokstudi, :jalurmasuk and the place under the given name.
    StatementParams params(const QString &placeName = QStringLiteral("lokasidaftar")) const;
};

// "DD/MM/YYYY" of the program clock's today, as the desks write a payment date.
QString paymentDateToday();
