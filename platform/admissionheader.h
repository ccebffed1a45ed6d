#pragma once
// The white header of the admission windows: the main window's logo, the system's title,
// the institution's name, the admission year ("Tahun :") and, where a window sells for one
// study group, that group's name.

#include <QFrame>
#include <QString>

class QLabel;

class TAdmissionHeader : public QFrame {
    Q_OBJECT
public:
    explicit TAdmissionHeader(QWidget *parent = nullptr, const QString &studyGroup = QString());

    void setYear(const QString &year);
    QString year() const;

    QLabel *Image1;
    QLabel *lblJudul;
    QLabel *lblInstitusi;
    QLabel *lblTahun;
    QLabel *txtAngkatan;
    QLabel *lblBidangStudi;
};

// The admission year of the settings row ("select f_angkatanpmb from t_utility limit 1"),
// as text; empty while there is no settings row.
QString AdmissionYear();
