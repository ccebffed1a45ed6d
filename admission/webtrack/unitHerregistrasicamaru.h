#pragma once
// Re-registration payments of the web-track applicants: for an intake year and track the
// accepted applicants with their bill components and what is paid of SPP and DPP. A
// double click opens TfrmPembayaranManual, where the amounts paid per bill item are typed.

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmImportHerRegistrasicamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmImportHerRegistrasicamaru(QWidget *parent = nullptr);

    // "&Browse".
    void LoadReRegistrationPayments();
    // The payment dialog of a listed row.
    void OpenPayment(int row);

    QComboBox *cmbAngkatan;
    TColumnComboBox *cmbJalurMasuk;
    QPushButton *btnBrowse;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};

class TfrmPembayaranManual : public QDialog {
    Q_OBJECT
public:
    // The bill items of one applicant; reloadList reads the opener's list again after a
    // save, or after a save undone because the items changed meanwhile.
    TfrmPembayaranManual(int applicant, std::function<void()> reloadList, QWidget *parent);

    // "Simpan Pembayaran": every amount is checked first; the items and the applicant's
    // re-registration are then written in one transaction, the list reloaded on the same
    // row and the dialog closed. An amount that is not a whole number is named and
    // nothing is written.
    //
    // Another desk may pay the same applicant meanwhile: an item is written only where its
    // amount or settled state differs from what was read, and only while it still holds
    // what was read; an item written records the operator and the workstation. An item
    // changed or removed meanwhile undoes the whole save; the operator is told which row,
    // and the items and the list are read again.
    void SavePayments();
    void UpdateTotal();
    // Reads the applicant's bill items into the grid.
    void LoadItems();

    TStringGrid *Grid;
    QLineEdit *edtTotal;
    QDateEdit *edtTanggal;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    struct Loaded {
        QVariant bill, paid, date, status;
    };
    QHash<int, Loaded> loaded_;
    std::function<void()> reloadList_;
    int applicant_;
};
