#pragma once
// The staff register: staff of one department, or those whose name or NIP holds the
// search text. The staff row 0 ("nobody") is never listed.

#include "platform/listwindow.h"

#include <QString>

class QLineEdit;
class TColumnComboBox;

// Every department, five columns: the selector of the staff list and of its dialog.
inline const QString DepartmentsOfStaffSql = QStringLiteral(
    "select f_jurusan_id, f_kodejurusan, f_namajurusan , fn_waktukuliah(f_waktukuliah_id) , "
    "fn_lokasikampus(f_lokasikampus_id)   from t_jurusan order by f_kodejurusan");

class TfrmPegawai : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmPegawai(QWidget *parent = nullptr);

    // "&Browse": the search text when there is one, else the chosen department.
    void LoadList() override;
    // After a save: the department the record was saved with, and the staff whose name
    // or NIP holds the saved NIP.
    void ShowSaved(const QString &departmentId, const QString &nip);

    QLabel *Image1 = nullptr;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtSearch;
    QPushButton *btnBrowse;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};
