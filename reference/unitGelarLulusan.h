#pragma once
// Graduate predicates: the bands of the cumulative grade point average, each with its
// predicate in Indonesian and English, listed by lower bound.

#include "platform/recorddialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TStringGrid;

class TfrmGelarLulusan : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGelarLulusan(QWidget *parent = nullptr);

    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRecord(int row);

    QLabel *lblKeterangan;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
};

class TfrmGelarLulusan1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmGelarLulusan1(TStringGrid *opener, QWidget *parent = nullptr);

    QLineEdit *edtBatasBawahIPK;
    QLineEdit *edtBatasAtasIPK;
    QLineEdit *edtPredikat;
    QLineEdit *edtPredikat_Eng;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    QList<std::pair<QString, QVariant>> params() const;
};
