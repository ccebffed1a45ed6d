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

// A code list of the applicant pages: its control, label, code table and t_camaru column.
struct ApplicantCodeList {
    const char *control;
    const char *label;
    const char *table;
    const char *column;
};
// The school's subject, shown after the school.
inline constexpr ApplicantCodeList ApplicantSchoolCodeList = {"cmbJurusanSMU", "Jurusan SMU", "k_jurusansmu",
                                                              "f_jurusansmu"};
// The applicant's and the family's lists, shown after the birth date in this order.
inline constexpr ApplicantCodeList ApplicantFamilyCodeLists[] = {
    {"cmbAgama", "Agama", "k_agama", "f_agama"},
    {"cmbKelamin", "Kelamin", "k_jeniskelamin", "f_jeniskelamin"},
    {"cmbData", "Data", "k_data", "f_data"},
    {"cmbPekerjaanOrtu", "Pekerjaan Ortu", "k_pekerjaanortu", "f_pekerjaanortu"},
    {"cmbPenghasilan", "Penghasilan", "k_penghasilan", "f_penghasilanortu"},
    {"cmbPendidikanAyah", "Pendidikan Ayah", "k_pendidikanortu", "f_pendidikanayah"},
    {"cmbpendidikanIbu", "Pendidikan Ibu", "k_pendidikanortu", "f_pendidikanibu"},
};

// The fields as parameters named after their columns without "f_", with the operator's
// stamp ("komputer", "username"). An empty numeric field binds NULL rather than failing;
// the birth date is bound as a date (sqlDate), an empty one as NULL.
StatementParams biodataParams(const ApplicantBiodata &b);
// Every field fits its t_camaru column (platform/columnchecks.h): letters in "Nilai STTB"
// are refused here with a warning and the focus on the field, before anything is sent.
bool biodataFits(const ApplicantBiodata &b);
// Fills the fields from an applicant row (t_camaru).
void showBiodata(const ApplicantBiodata &b, const Dataset &row);
// The name of the code in the field, from the database function named (fn_namatempat,
// fn_namasmu). The code is bound: a quote typed into the field finds no name instead of
// failing.
void showCodeName(const QLineEdit *code, QLabel *name, const char *function);
