#pragma once
// What the student register list and its read-only twin share: the department,
// programme and intake selectors, the search by NIM or name, the list grid with its
// hidden id and check boxes, the photo files written by a fill and the photo of the
// selected student. Each window adds its own filters, columns and buttons.

#include "database/dataset.h"
#include "database/statements.h"

#include <QWidget>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TAcademicFilterBar;
class TColumnComboBox;
class TPhotoBox;
class TStringGrid;

class TStudentList : public QWidget {
    Q_OBJECT
public:
    enum { ColId = 1, ColCheck = 2, ColNim = 3, ColNama = 4, ColProgdi = 6, ColJalur = 9,
           ColUser = 10, ColKomputer = 11, ColUpdate = 12 };

    // Empties the grid to its headers.
    void SetupGridMahasiswa();
    // Fills the list from the selectors or, with search text, by NIM or name.
    void LoadDaftarMahasiswa();
    // Shows the photo of a grid row as its photo file says.
    void ShowPhotoOfRow(int row);
    bool searching() const;

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *filterBar; // cmbJurusan, cmbProgdi and cmbAngkatan
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbAngkatan;
    QLineEdit *edtNIM;
    TPhotoBox *fotoMhs;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

protected:
    TStudentList(QWidget *parent, const char *instance, const QString &caption);
    // Lays the shared controls out; `filters` gets the window's own selectors after the
    // intake, `buttons` its own buttons before "&Keluar".
    void buildLayout(QVBoxLayout *layout, const std::function<void(QHBoxLayout *filters)> &filters,
                     const std::function<void(QHBoxLayout *buttons)> &buttons);

    virtual QStringList headers() const = 0;
    // The select list up to "from t_mahasiswa", in the search and the selector form.
    virtual QString selectList(bool search) const = 0;
    // Conditions and their parameters added to both forms (the admission track).
    virtual QString extraCondition() const { return QString(); }
    virtual StatementParams extraParams() const { return {}; }
    virtual bool withPhotos() const = 0;
    // Cells a column table cannot give (a joined "track - place").
    virtual void completeRow(int gridRow, const Dataset &rows, int dataRow) {}
    // The window's biodata dialog, made after EditMode is set.
    virtual QDialog *makeBiodata() = 0;
    // "&Tambah" (mode 0) and a double-click on a listed student (mode 1): the biodata
    // dialog, modal at the screen centre.
    void openBiodata(quint8 mode);
};

// What the register's list query is filtered by: the department always; with a search
// text (not blank) the NIM or name, otherwise the programme and the intake.
struct StudentListChoice {
    QString jurusanId;
    QString progdiId;
    QString angkatan;
    QString search;
};
// The list query: the select list up to "from t_mahasiswa", the department, a window's own
// condition with its parameters, then the search or the programme and intake, ordered by
// intake and NIM.
std::pair<QString, StatementParams> studentListQuery(const QString &select, const QString &condition,
                                                     const StatementParams &conditionParams,
                                                     const StudentListChoice &choice);

// The selectors of the student lists: department, programme (captioned "PROGRAM STUDI /
// KONSENTRASI") and intake.
TAcademicFilterBar *makeStudentFilterBar(QWidget *parent);
