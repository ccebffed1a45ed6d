#pragma once
// The admission dashboards: live figures of the forms sold and returned per study group
// and number of choices, and per admission programme its capacity and its applicants of
// this year and last year. The regular and the JSP dashboard are one design and differ
// in their track, caption, heading, first page and print.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TRefreshTimer;
class TScrollingText;
class TStringGrid;

class TAdmissionDashboard : public QWidget {
    Q_OBJECT
public:
    // Forms by study group ('R' engineering, 'T' commerce) and count row (1 to 3 choices,
    // 3 the total).
    QLineEdit *sold(int group, int row) const { return sold_[group][row]; }
    QLineEdit *returned(int group, int row) const { return returned_[group][row]; }
    // Page "1": the row of a programme code, with its three values (capacity, this year,
    // last year) and its label.
    QLineEdit *fixedValue(const QString &code, int column) const;
    QLabel *fixedLabel(const QString &code) const;

    QLabel *txtAngkatan;
    TRefreshTimer *refresh;
    TScrollingText *txtScroll;
    QTabWidget *PageControl1;
    TStringGrid *GridRekayasa;
    TStringGrid *GridTataNiaga;
    QPushButton *btnCetak;

    // What each tick does: the four totals red, the counts again, the totals white.
    void Timer1Timer();
    void RefreshAdmissionTotals();
    // "&Cetak": the programmes' figures (monitoring.cds) and the forms' totals
    // (monitoring_total.cds) printed through rptMonitoring.frf.
    void PrintMonitoring(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                         const QString &exportPath = {});

protected:
    TAdmissionDashboard(QWidget *parent, const char *instance, const QString &caption, const QString &heading,
                        const QString &track, int firstPage, bool printable);
    void closeEvent(QCloseEvent *event) override;

private:
    struct FixedRow;
    void LoadCapacitiesAndLastYear();
    void FillInterestGrids();
    void fillCounts(QLineEdit *const (&fields)[2][4], const QString &function);
    void paintTotals(const QColor &colour);

    QString track_;
    QString year_;
    QString lastYear_;
    QLineEdit *sold_[2][4];
    QLineEdit *returned_[2][4];
    QList<QLabel *> fixedLabels_;
    QList<QLineEdit *> fixedValues_; // three per fixed row
    Dataset cdsClient;
    Dataset cdsClientSub;
    TfrReport frReport1;
};

class TfrmPemantauVOVU : public TAdmissionDashboard {
    Q_OBJECT
public:
    explicit TfrmPemantauVOVU(QWidget *parent = nullptr);
};

class TfrmPemantauUMPNJSP : public TAdmissionDashboard {
    Q_OBJECT
public:
    explicit TfrmPemantauUMPNJSP(QWidget *parent = nullptr);
};
