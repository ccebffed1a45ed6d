#pragma once
// The about box of the Help menu: product name, release and edition.

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *lblEdisi;
    QLabel *Copyright;
    QLabel *Comments;
    QPushButton *OKButton;
};

// "Edisi " and the program file's time stamp, as the login window shows it.
QString EditionText();
