#pragma once
// The user list of one authorization group ("Edit User"). Groups 1 and 4 are never
// offered, so their members cannot be listed, removed or added here.

#include "platform/listwindow.h"

class QLineEdit;
class TColumnComboBox;
class TfrmUser1;

class TfrmSetupUser : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmSetupUser(QWidget *parent = nullptr);

    void BrowseUsers();
    void LoadList() override { BrowseUsers(); }
    // The user dialog on the list's current row (mode 1) or on a new account (mode 0),
    // read and owned by the list; the list is read again after an update.
    TfrmUser1 *NewUserDialog(quint8 mode);

    QString groupId() const;

    QLabel *Image1 = nullptr;
    TColumnComboBox *cmbGrup;
    QLineEdit *edtUsername;
    QPushButton *btnBrowse;

protected:
    void OpenRecord(const RecordKey &key) override;
    // Takes the account out of the chosen group; the account stays.
    void DeleteRecord(const QString &id) override;
};
