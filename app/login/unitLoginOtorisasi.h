#pragma once
// The group choice after a successful login: the operator picks one of the account's
// authorization groups; its menu rights then disable the commands it may not use, the
// captions get their menu codes, and the main window is shown.

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QMenuBar;
class QAction;
class QRadioButton;
class TfrmUtama;

class TfrmLoginOtorisasi : public QDialog {
    Q_OBJECT
public:
    // Reads the account's groups. With none it shows its refusal and ends the program;
    // refused() then tells the caller not to show it.
    explicit TfrmLoginOtorisasi(TfrmUtama *main, QWidget *parent = nullptr);
    bool refused() const { return refused_; }

    QGroupBox *rbOtoritas;  // one radio button per group name
    QGroupBox *rbOtoritas1; // hidden: the group ids, in the same order
    QWidget *Panel1;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QCheckBox *cekMenu;

    int ItemIndex() const;
    void setItemIndex(int index);

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OKClick();
    void applyMenu(quint8 groupId);

    TfrmUtama *main_;
    QButtonGroup *names_;
    QButtonGroup *ids_;
    bool refused_ = false;
};

// The menu items of depths 2 and 3 (entries of the top-level menus and their entries)
// whose trimmed name is "MN" + the code. Top-level items and items named otherwise
// (Help, Window) are never among them.
QList<QAction *> MenuItemsForCode(QMenuBar *bar, const QString &code);
