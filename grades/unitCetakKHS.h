#pragma once
// The semester marksheets (KHS) of one class: the class list with each student's credits,
// IPS, result, behaviour grade, absences, balance and semester count. "&Cetak" prints the
// marksheet of every checked student who owes nothing of earlier periods through the
// print dialog; a double-click previews one marksheet, or on "IPS" shows the courses.
// A student who owes is printed on neither path: both name him in the hint's words.

#include "database/dataset.h"
#include "grades/classevaluation.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

class QCheckBox;
class QLabel;
class TDatePicker;

class TfrmCetakKHS : public TClassEvaluationWindow {
    Q_OBJECT
public:
    explicit TfrmCetakKHS(QWidget *parent = nullptr);

    enum { ColCetak = 2, ColNim = 3, ColNama = 4, ColIps = 7, ColStatus = 8, ColKelakuan = 9, ColIzin = 10,
           ColTanpaIzin = 11, ColSisaTagihan = 12 };

    void ResetKHSGrid();
    void LoadKHSList();
    // The courses of the row's student in the period, saved as krs.cds.
    void PrepareKHS(int row);
    bool PrintKHS(int row, SnapshotPrintJob::Output output);
    // "&Cetak": the checked rows whose balance is 0 or more. Returns how many printed.
    int CetakBatch();
    // The fee gate: the row's balance of earlier periods is below 0.
    bool owes(int row) const;
    // The words naming the students the gate held back: the hint, then one line each with
    // NIM, name and balance.
    QString heldBackWords(const QList<int> &rows) const;

    TDatePicker *edtTanggalCetak;
    QCheckBox *cekAll;
    QPushButton *btnEvaluasi;
    QLabel *lblHint;
    // The head of the department, the marksheet's signer.
    QString NamaKajur, NipKajur;
    Dataset cdsParent;
    TfrReport frReport1;

private:
    void readKajur();
    void tellHeldBack(const QList<int> &rows);
};
