#pragma once
// The biodata fields that every applicant page has (the return desks' entry page and the
// applicant editor): what they bind when saved and how a row fills them.

#include "database/statements.h"

class Dataset;
class QDateEdit;
class QLabel;
class QLineEdit;

struct ApplicantBiodata {
    QLineEdit *nama, *alamat, *norumah, *kodert, *koderw, *kodetempat, *kodepos, *teleponarea, *telepon, *kodesmu,
        *nilaisttb, *jumlahsttb, *thnsttb, *kodettl;
    QDateEdit *tgllahir;
};

// The fields as parameters named after their columns without "f_", with the operator's
// stamp ("komputer", "username"). An empty numeric field binds NULL rather than failing;
// the birth date is bound as a date (sqlDate), an empty one as NULL.
StatementParams biodataParams(const ApplicantBiodata &b);
// Fills the fields from an applicant row (t_camaru).
void showBiodata(const ApplicantBiodata &b, const Dataset &row);
// The name of the code in the field, from the database function named (fn_namatempat,
// fn_namasmu). The code is bound: a quote typed into the field finds no name instead of
// failing.
void showCodeName(const QLineEdit *code, QLabel *name, const char *function);
