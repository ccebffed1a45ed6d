#pragma once
// The user dialog: a member of staff looked up by NIP, the departments that person may
// work on, the account's active flag, membership of the list's group and the password
// reset. Nothing that changes an account is enabled before an account exists.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TStringGrid;
class TfrmSetupUser;

class TfrmUser1 : public QDialog {
    Q_OBJECT
public:
    // list: the user list that opened the dialog (its group and its current row).
    explicit TfrmUser1(TfrmSetupUser *list = nullptr, QWidget *parent = nullptr);

    void LookupStaff();
    void BrowseWorkDepartments();
    void LoadAccount();
    // Stores the check of every department row; the reasons of the rows refused.
    QStringList StoreWorkDepartments();
    void UpdateAccount();
    void ResetPassword();

    QString staffId() const;

    QLineEdit *edtNIP;
    QToolButton *btnSearch;
    QLineEdit *lblNama;
    QLineEdit *lblJurusan;
    QCheckBox *cekAktif;
    QPushButton *btnUpdateUser;
    QPushButton *btnLupaPassword;
    QPushButton *BitBtn1;
    QPushButton *btnUpdateKerja;
    TStringGrid *Grid;

private:
    void nipChanged();
    void fillDepartments(const QString &sql, const QString &staffId);

    TfrmSetupUser *list_;
};
