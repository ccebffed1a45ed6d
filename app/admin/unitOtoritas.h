#pragma once
// The menu rights editor: the authorization groups and, per group, the right to each
// main-menu command (rows of t_menu). A check-box click stores that one right at once;
// "&Simpan" stores every row, including those that cekAll changed only in the grid.

#include "database/dataset.h"
#include "platform/report/frpreview.h" // frreport.h keeps a QPointer to it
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

// "Edit Menu": one t_menu row, new (EditMode 0) or the rights grid's current row.
class TfrmOtoritas1 : public QDialog {
    Q_OBJECT
public:
    TfrmOtoritas1(TStringGrid *rights, QWidget *parent = nullptr);
    void save();

    QLineEdit *edtKodeMenu;
    QLineEdit *edtNamaMenu;
    QSpinBox *edtMainMenu;
    QSpinBox *edtSubMenu;
    QPushButton *btnTambah;
    QPushButton *btnTutup;

    // After a save of a new row: the list is read again.
    std::function<void()> reloadOpener;

private:
    TStringGrid *rights_;
    quint8 mode_;
};

// "Tambah Group".
class TfrmGroupOtoritas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGroupOtoritas(QWidget *parent = nullptr);
    void ok();

    QLineEdit *edtGroup;
    QPushButton *btnOK;
    QPushButton *btnBatal;
    std::function<void()> added;
};
