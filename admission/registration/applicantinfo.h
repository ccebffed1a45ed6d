#pragma once
// The applicant information dialog: an applicant's choices, ranks, priority and where he
// is accepted, in both study groups when he registered in both. The acceptance lists open
// it on a double-click, handing over what their row and selectors hold.

#include <QString>

#include <functional>

class QWidget;

struct ApplicantInfoRequest {
  int camaruId = 0;
  QString kelompok;  // the opener's study group code
  QString angkatan;  // the opener's cohort
  int callerCode = 0;  // which list opened the dialog
  // What the opener's row holds besides the id; empty where its list has no such column.
  QString lahir;     // date of birth as DD/MM/YYYY
  QString kodesmu;
  QString nilaisttb;
};

// Shows the dialog modally and on top of the other windows.
void OpenApplicantInformation(QWidget *parent, const ApplicantInfoRequest &request);

// Tests put a recorder in the dialog's place to see what a list hands over; an empty
// function puts the dialog back.
using ApplicantInfoOpener = std::function<void(QWidget *, const ApplicantInfoRequest &)>;
void setApplicantInfoOpener(ApplicantInfoOpener opener);
