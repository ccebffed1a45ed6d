#pragma once
// The graduate lists: the students of one programme and intake year with their
// graduation data and documents (graduation, alumni data, certificates, diplomas). Each
// window gives its query, columns, alignments, check column and snapshot; the base owns
// the selectors, the fill, the row refresh and the check-all box.

#include "database/statements.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TAcademicFilterBar;
class TColumnComboBox;
class TStringGrid;
struct GridFill;

struct GraduateListSpec {
    const char *instance = "";
    QString caption;
    QStringList headers;
    QString listSql;               // :progdi_id and :angkatan
    QList<std::pair<QString, int>> fields; // field -> column
    int ttlColumn = -1;            // place of birth, "," and the birth date
    QList<int> leftColumns;
    int checkColumn = -1;          // a check box per row, with the check-all box
    QString snapshot;              // empty: the list is not saved as a snapshot
    QString hint;                  // under the list; empty for none
};

class TGraduateList : public QWidget {
    Q_OBJECT
public:
    void LoadList();
    // Rewrites the fill's columns of one row from a select of that one student (:mahasiswa_id).
    void refreshRow(int row, const QString &sql, const QList<std::pair<QString, int>> &fields);

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QCheckBox *cekAll = nullptr;
    TStringGrid *Grid;

protected:
    TGraduateList(QWidget *parent, const GraduateListSpec &spec);
    // The row of the window's own buttons, before "&Keluar".
    QHBoxLayout *buttonRow() const { return buttons_; }
    const GraduateListSpec &spec() const { return spec_; }
    void clearList();

private:
    void writeRows(const class Dataset &rows, int firstRow);

    GraduateListSpec spec_;
    QHBoxLayout *buttons_;
};

#include <QDate>

// A stored date as its picker shows it: no date, and the 1899 placeholder that an empty
// picker stores, show as an empty picker.
inline QDate shownDate(const QDate &date)
{
    return date.isValid() && date.year() >= 1900 ? date : QDate();
}
