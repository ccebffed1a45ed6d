#pragma once
// The filters of a recap of received funds: year, semester, teaching mode, intake and
// admission track. Its "&Preview" prints nothing yet and its preview stays empty.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TColumnComboBox;
class TfrPreview;

class TfrmRekapitulasiKeuangan : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRekapitulasiKeuangan(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QComboBox *cmbAngkatan;
    TColumnComboBox *cmbJalurMasuk;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TfrPreview *frPreview1;
};
