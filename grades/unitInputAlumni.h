#pragma once
// Alumni data: the graduates of a programme and intake with their document numbers
// (TfrmInputAlumni, whose double-click edits one graduate's dates and numbers), the same
// list read-only (TfrmSTLSBrowse), and the list that prints the temporary graduation
// certificate of every checked graduate straight to the printer, or previews one on a
// double-click (TfrmSTLS).

#include "database/dataset.h"
#include "grades/graduatelist.h"
#include "platform/report/frreport.h"

#include <QDialog>

class QLineEdit;
class TDatePicker;

class TfrmInputAlumni : public TGraduateList {
    Q_OBJECT
public:
    explicit TfrmInputAlumni(QWidget *parent = nullptr);
    void RefreshRow(int row);
};

class TfrmSTLSBrowse : public TGraduateList {
    Q_OBJECT
public:
    explicit TfrmSTLSBrowse(QWidget *parent = nullptr);
};

class TfrmSTLS : public TGraduateList {
    Q_OBJECT
public:
    explicit TfrmSTLS(QWidget *parent = nullptr);

    // One certificate: previewed, or printed straight to the printer.
    bool PrintSTLS(const QString &mahasiswaId, bool preview);
    void btnCetakClick();

    QPushButton *btnCetak;
    Dataset cdsClient;
    TfrReport frReport1;
};

class TfrmInputAlumni1 : public TGraduateDialog {
    Q_OBJECT
public:
    TfrmInputAlumni1(const QString &mahasiswaId, QWidget *parent = nullptr);
    void Simpan();

    QLineEdit *edtNoIjazah, *edtNoSTLS, *edtLembarIjazah, *edtNC, *edtNoTranskrip;
    TDatePicker *edtTglSTLS;
};
