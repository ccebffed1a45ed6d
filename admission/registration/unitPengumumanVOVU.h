#pragma once
// The announcement kiosk: a written-test applicant types his test number and reads his
// name, receipt number and the programme he is accepted in. Large print; the window's
// colour says which study group is chosen.

#include <QWidget>

class QLineEdit;
class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;
class TRadioGroup;

class TfrmInformasiRODAR : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInformasiRODAR(QWidget *parent = nullptr);

    void LookupAnnouncement();
    // The window colour of a study group position (0 REKAYASA, 1 TATA NIAGA).
    static QColor groupColour(int position);

    TAdmissionHeader *Header;
    TColumnComboBox *cmbLokasi;
    TRadioGroup *rbBidangStudi;
    QLineEdit *edtNoUjian;
    QPushButton *btnHasil;
    QLineEdit *edtNama;
    QLineEdit *edtNoKwitansi;
    QLineEdit *edtHasil;
    QLineEdit *edtProgramStudi;

private:
    void paintGroup();
    void clearResult();
};
