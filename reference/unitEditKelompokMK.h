#pragma once
// The two course groups (national and the institution's own) of the courses of one
// department, programme and curriculum.

#include "platform/listwindow.h"

class QLabel;
class QPushButton;
class TAcademicFilterBar;

class TfrmEditKelompokMK : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmEditKelompokMK(QWidget *parent = nullptr);

    void LoadList() override;
    void RefreshRow(int row);

    QLabel *Image1 = nullptr;
    TAcademicFilterBar *Filter;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QPushButton *BitBtn1;

protected:
    // Only the groups of a listed course change here: nothing is added or deleted.
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &) override {}
};
