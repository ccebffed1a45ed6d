#pragma once
// The course catalogue of one department, programme and curriculum, with the batch
// delete of the checked courses.

#include "platform/listwindow.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TAcademicFilterBar;

class TfrmMatakuliah : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmMatakuliah(QWidget *parent = nullptr);

    enum { ColCheck = 2 };

    void LoadList() override;
    // Rewrites one row from the database after its course was edited.
    void RefreshRow(int row);
    void DeleteChecked();

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *Filter;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QPushButton *btnHapus;
    QPushButton *BitBtn1;
    QCheckBox *cekAll;

protected:
    void OpenRecord(const RecordKey &key) override;
    // The grid deletes nothing itself: "&Hapus" deletes the checked courses.
    void DeleteRecord(const QString &) override {}
};
