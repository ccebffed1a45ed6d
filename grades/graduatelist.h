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

struct GraduateListSetup {
    const char *instance = "";
    QString caption;
    QStringList headers;
    QString listSql;               // :progdi_id and :angkatan
    QList<std::pair<QString, int>> fields; // field -> column
    int ttlColumn = -1;            // place of birth, "," and the birth date
    QList<int> leftColumns;
    int checkColumn = -1;          // a check box per row, with the check-all box
    int frozenCols = 1;            // leading columns that stay in place when scrolling sideways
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
    TGraduateList(QWidget *parent, const GraduateListSetup &setup);
    // The row of the window's own buttons, before "&Keluar".
    QHBoxLayout *buttonRow() const { return buttons_; }
    const GraduateListSetup &setup() const { return setup_; }
    void clearList();

private:
    void writeRows(const class Dataset &rows, int firstRow);

    GraduateListSetup setup_;
    QHBoxLayout *buttons_;
};

#include <QDate>

// A stored date as its picker shows it: no date, and the 1899 placeholder that an empty
// picker stores, show as an empty picker.
inline QDate shownDate(const QDate &date)
{
    return date.isValid() && date.year() >= 1900 ? date : QDate();
}

#include <QDialog>

class QFormLayout;
class QLineEdit;
class TDatePicker;

// A date picker's date bound for the graduation windows' updates. An empty picker is
// stored as no date (NULL), never as the 1899 placeholder a print would show.
QVariant graduationDate(const TDatePicker *picker);

// The edit dialog of one graduate: NIM (read-only), name, place and date of birth, sex
// and graduation date, then the window's own rows, then "&Simpan" and "&Batal".
class TGraduateDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit *edtNIM, *edtNama, *edtNamaKotaLahir;
    TDatePicker *edtTglLahir, *edtTglLulus;
    TColumnComboBox *cmbKelamin;
    QPushButton *BitBtn1, *BitBtn2;

protected:
    TGraduateDialog(const QString &mahasiswaId, const char *name, QWidget *parent);
    QFormLayout *form() const { return form_; }
    // Adds the buttons under the rows; "&Simpan" closes the dialog when save() answers true.
    void finish(std::function<bool()> save);
    // Fills the sex combo and the common fields from the student's row (f_nim, f_nama,
    // f_namakotalahir, f_tgllahir, f_jeniskelamin, f_tgllulus).
    void showIdentity(const class Dataset &row);
    // The common fields as the updates bind them.
    StatementParams identityParams() const;
    QString id_;

private:
    QFormLayout *form_;
};
