#pragma once
// The staff register: staff of one department, or those whose name or NIP holds the
// search text. The staff row 0 ("nobody") is never listed.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

// Every department, five columns: the selector of the staff list and of its dialog.
inline const QString DepartmentsOfStaffSql = QStringLiteral(
    "select f_jurusan_id, f_kodejurusan, f_namajurusan , fn_waktukuliah(f_waktukuliah_id) , "
    "fn_lokasikampus(f_lokasikampus_id)   from t_jurusan order by f_kodejurusan");

class TfrmPegawai : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPegawai(QWidget *parent = nullptr);

    // "&Browse": the search text when there is one, else the chosen department.
    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRow(int row);

    QLabel *Image1;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtSearch;
    QPushButton *btnBrowse;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
