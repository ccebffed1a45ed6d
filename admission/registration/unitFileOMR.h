#pragma once
// Where the optical mark reader's files are: the registration scan file and the
// re-registration scan file, kept in section "omr" of setting.ini as plain text.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmOMR : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOMR(QWidget *parent = nullptr);

    // Writes both names into the settings file and takes them for the rest of the run;
    // a failed write is shown and changes nothing.
    void Save();
    static QString settingsFile();

    QLineEdit *lblPendaftaran;
    QLineEdit *lblDaftarUlang;
    QPushButton *SpeedButton1;
    QPushButton *SpeedButton2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    void browse(QLineEdit *edit);
};
