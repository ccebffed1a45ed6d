#pragma once
// Curricula: the names to which programmes and courses belong. The name is the key, so
// the list only adds and deletes.

#include "platform/recorddialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TStringGrid;

class TfrmKurikulum : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKurikulum(QWidget *parent = nullptr);

    void LoadList();
    void AddRecord();
    void DeleteRecord(int row);

    QLabel *lblKeterangan;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
};

class TfrmKurikulum1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmKurikulum1(TStringGrid *opener, QWidget *parent = nullptr);
    // An empty name saves nothing and says nothing.
    bool validate() override;

    QLineEdit *edtKurikulum;

protected:
    bool insertRecord() override;
};
