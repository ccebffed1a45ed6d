#pragma once
// The course catalogue of one department, programme and curriculum, with the batch
// delete of the checked courses.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmMatakuliah : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMatakuliah(QWidget *parent = nullptr);

    enum { ColCheck = 2 };

    // Refills the programmes of the chosen department and loads the list.
    void JurusanChange();
    void LoadList();
    // Rewrites one row from the database after its course was edited.
    void RefreshRow(int row);
    void DeleteChecked();
    void OpenRecord(quint8 mode);

    QLabel *Image1;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbKurikulum;
    QPushButton *btnBrowse;
    QPushButton *btnTambah;
    QPushButton *btnKeluar;
    QPushButton *btnHapus;
    QPushButton *BitBtn1;
    QCheckBox *cekAll;
    TStringGrid *Grid;
};

// The programmes of a department: "select f_progdi_id, f_kodeprogdi, f_namaprogdi ...".
void FillProgdiOfJurusan(TColumnComboBox *cmbProgdi, const QString &jurusanId);
