#pragma once
// The user list of one authorization group ("Edit User"). Groups 1 and 4 are never
// offered, so their members cannot be listed, removed or added here.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmSetupUser : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSetupUser(QWidget *parent = nullptr);

    void BrowseUsers();
    // Takes the account of the row out of the chosen group; the account stays.
    void RemoveFromGroup(int row);
    void OpenUser(quint8 mode);

    QString groupId() const;

    QLabel *Image1;
    TColumnComboBox *cmbGrup;
    QLineEdit *edtUsername;
    QPushButton *btnBrowse;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
