#pragma once
// The master register: one biodata sheet with photo per student of a programme and
// intake (TfrmBukuInduk, and TfrmBukuIndukBrowse that shows it without a toolbar, so it
// can be looked at but not printed or saved), and its alumni edition of the graduates of
// a graduation date range (TfrmBukuIndukAlumni). Each shows the book in a preview inside
// the window. A run first deletes its snapshot, so a failing query never shows the
// pages of an earlier run.

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TAcademicFilterBar;
class TColumnComboBox;
class TDatePicker;
class TfrPreview;

class TfrmBukuInduk : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBukuInduk(QWidget *parent = nullptr);

    bool btnBrowseClick();

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    TfrReport frReport1;
    Dataset cdsClient;

protected:
    TfrmBukuInduk(QWidget *parent, const char *instance, const QString &caption, bool toolbar);
};

class TfrmBukuIndukBrowse : public TfrmBukuInduk {
    Q_OBJECT
public:
    explicit TfrmBukuIndukBrowse(QWidget *parent = nullptr);
};

class TfrmBukuIndukAlumni : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBukuIndukAlumni(QWidget *parent = nullptr);

    bool btnBrowseClick();

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    TDatePicker *edtTglLulus1;
    TDatePicker *edtTglLulus2;
    TDatePicker *edtTglWisuda;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
    TfrReport frReport1;
    Dataset cdsClient;
};

// The embedded preview under a window's selectors, bound to its report; "&Keluar" and the
// preview's own close both close the window.
TfrPreview *addEmbeddedPreview(QWidget *window, QVBoxLayout *layout, TfrReport &report, bool toolbar,
                               QPushButton *btnKeluar);
// Replaces the snapshot cdsFile with the rows of the select. The earlier run's file goes
// first, and one that cannot be deleted is an error, since its rows would be shown as
// this run's.
void saveSelectSnapshot(const QString &cdsFile, const QString &sql, const StatementParams &params);
// Prepares reportFile over the snapshot, loaded into cdsClient, in the window's embedded
// preview; false after an error box.
bool printEmbedded(TfrReport &report, Dataset &cdsClient, QWidget *window, const QString &reportFile,
                   const QString &cdsFile, const QList<std::pair<QString, QString>> &variables);
