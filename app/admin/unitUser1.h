#pragma once
// The user dialog: a member of staff looked up by NIP, the departments that person may
// work on, the account's active flag, membership of the list's group and the password
// reset. Nothing that changes an account is enabled before an account exists.

#include "platform/recorddialog.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TStringGrid;

class TfrmUser1 : public TRecordDialog {
    Q_OBJECT
public:
    // key: the account's user name (its NIP) in mode 1; groupId: the group of the list
    // that opened it, which the account joins on "&UPDATE ACCOUNT".
    explicit TfrmUser1(const RecordKey &key, const QString &groupId = QString(), QWidget *parent = nullptr);
    // Opened on its own: no account yet, no group to join.
    explicit TfrmUser1(QWidget *parent = nullptr) : TfrmUser1(RecordKey{}, QString(), parent) {}

    void LookupStaff();
    void BrowseWorkDepartments();
    void LoadAccount();
    // Stores the check of every department row; the reasons of the rows refused.
    QStringList StoreWorkDepartments();
    // Every step runs; false (the failed steps named) unless all went through.
    bool UpdateAccount();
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

protected:
    void loadRecord() override;
    bool insertRecord() override { return UpdateAccount(); }
    bool updateRecord() override { return UpdateAccount(); }

private:
    void nipChanged();
    void fillDepartments(const QString &sql, const QString &staffId);

    QString groupId_;
};
