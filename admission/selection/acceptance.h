#pragma once
// What the acceptance and result windows share: the admission programme selector, the
// class combo, the rank, score and choice number taken from the choice that names the
// shown programme, the accepted counts and capacities, the acceptance snapshot and the
// applicant information opened from a list row.

#include "database/statements.h"

#include <QString>

#include <functional>
#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;
struct GridFill;

// "PROGRAM STUDI" (cmbProgdi) in the bar: f_progdipmb_id (hidden), programme code, name
// and admission code of the bar's study group. Choosing a group refills it, the first
// entry chosen.
TColumnComboBox *addProgrammeSelector(TSelectionBar *bar);
void fillProgrammeSelector(TColumnComboBox *cmb, const QString &kelompok);

// "PROGRAM" (cmbKelas): the class letter and its label; the result windows add the
// non-regular classes.
TColumnComboBox *addClassCombo(TSelectionBar *bar, bool nonRegular = false);

// "SORTING" (cmbSort) in the bar: "NO UJIAN", "NAMA", "RANGKING", the first chosen.
TColumnComboBox *addSortCombo(TSelectionBar *bar);

// "DAYA TAMPUNG": the morning, evening and reserve capacity boxes (txtKapasitasPagi,
// txtKapasitasSore, txtKapasitasCadangan); showCapacities fills them for the programme
// chosen in cmbProgdi and the bar's intake.
QGroupBox *addCapacityBoxes(QWidget *owner, QLineEdit *&pagi, QLineEdit *&sore, QLineEdit *&cadangan);
void showCapacities(const TColumnComboBox *cmbProgdi, const TSelectionBar *bar, QLineEdit *pagi, QLineEdit *sore,
                    QLineEdit *cadangan);

// SQL of the rank, score and choice number ('1', '2', '3') of the choice equal to the
// bound :pilihan, tested first, second, third.
QString choiceRankSql();
QString choiceScoreSql();
QString choiceNumberSql();

// The accepted lists (regular acceptance, re-registered browse): every column they show of
// the applicants of :angkatan and :kelompok accepted in :pilihan and :kelas who meet the
// further conditions, in the order the sort combo names ("NAMA", "RANGKING", else the
// test number); and where the grid shows each column, the rank in rankCol.
QString acceptedListSql(const QString &conditions, const TColumnComboBox *cmbSort);
GridFill acceptedListFill(int rankCol);

// The snapshot every acceptance and result list writes and the exports read.
QString acceptanceSnapshot();

// The accepted count of a class (fn_totalditerimaprogdicamaru) and a capacity
// (fn_jumlahkapasitascamaru, kind 1 morning, 2 evening, 3 reserve), as the boxes show them.
QString acceptedCount(const QString &angkatan, const QString &kelompok, const QString &kodepmb,
                      const QString &kelas);
QString capacityText(const QString &kodeprogdi, const QString &angkatan, int jenis);

// A read-only labelled count box in a group box row.
QLineEdit *addCountBox(QWidget *owner, QWidget *box, const char *name, const QString &caption);

// Where an opener's row keeps what the information dialog takes besides the id; -1 for a
// value its grid does not hold, which is then read from the applicant's record.
struct InfoColumns {
    int lahir = -1;
    int kodesmu = -1;
    int nilaisttb = -1;
};
// Opens the applicant information of a data row whose column 1 holds an applicant id;
// the header row and empty rows open nothing.
void openApplicantInfoOfRow(QWidget *opener, const TStringGrid *grid, int row, const TSelectionBar *bar,
                            int callerCode, const InfoColumns &columns);

// "select ... from t_camaru where ... f_progditerima = :pilihan ..." lists bind these.
StatementParams programmeParams(const TSelectionBar *bar, const TColumnComboBox *cmbProgdi);

// The browse button is off while its list loads, and on again however the load ends.
void browseWith(QPushButton *button, const std::function<void()> &load);
