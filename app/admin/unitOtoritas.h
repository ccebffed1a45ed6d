#pragma once
// The menu rights editor: the authorization groups and, per group, the right to each
// main-menu command (rows of t_menu). A check-box click stores that one right at once;
// "&Simpan" stores every row, including those that cekAll changed only in the grid.

#include "database/dataset.h"
#include "platform/recorddialog.h"
#include "platform/report/frreport.h"
#include "platform/report/snapshotprint.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TColumnComboBox;
class TStringGrid;

class TfrmOtoritas : public QWidget {
    Q_OBJECT
public:
    explicit TfrmOtoritas(QWidget *parent = nullptr);

    // Groups again, the first one chosen, then the list.
    void FillGroups();
    void BrowseMenuRights();
    // Stores the right of one grid row as its check box stands.
    void StoreRight(int row);
    void SaveAll();
    void ReloadMenu();
    void EditMenuRow(quint8 mode);
    void DeleteMenuRow(int row);
    void AddGroup();
    void DeleteGroup();
    // "&Print" previews; tests export instead.
    void Print(SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
               const QString &exportPath = QString());

    QString groupId() const;
    QString groupName() const;

    QLabel *Image1;
    TColumnComboBox *cmbGrup;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QPushButton *btnBrowse;
    QPushButton *btnSimpan;
    QPushButton *btnReload;
    QPushButton *btnPrint;
    QPushButton *btnTambah;
    QCheckBox *cekAll;
    QPushButton *Button1;
    TStringGrid *Grid;

    Dataset cdsClient;
    TfrReport frReport1;

private:
    void indentNames();
};

// One t_menu row as the rights grid shows it.
struct MenuRow {
    QString code;
    QString name;
    int mainMenu = 0;
    int subMenu = 0;
};

// "Edit Menu": one t_menu row, new (mode 0) or the row given (its code is the key).
class TfrmOtoritas1 : public TRecordDialog {
    Q_OBJECT
public:
    TfrmOtoritas1(const RecordKey &key, const MenuRow &row, QWidget *parent = nullptr);
    // The row as stored by the last save, its code as the database keeps it.
    const MenuRow &stored() const { return stored_; }

    QLineEdit *edtKodeMenu;
    QLineEdit *edtNamaMenu;
    QSpinBox *edtMainMenu;
    QSpinBox *edtSubMenu;
    QPushButton *btnTambah;

protected:
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
    MenuRow stored_;
};

// "Tambah Group".
class TfrmGroupOtoritas : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmGroupOtoritas(QWidget *parent = nullptr);

    QLineEdit *edtGroup;
    QPushButton *btnOK;
    QPushButton *btnBatal;

protected:
    bool insertRecord() override;
};
