#pragma once
// Faculties: names in Indonesian and English, the director and four vice-directors
// (staff ids held in the hints of their fields, picked with the staff lookup) and the
// display order by which the list is sorted.

#include "platform/listwindow.h"
#include "platform/recorddialog.h"

class QLineEdit;
class QSpinBox;
class QToolButton;

class TfrmFakultas : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmFakultas(QWidget *parent = nullptr);
    void LoadList() override;

protected:
    void OpenRecord(const RecordKey &key) override;
    void DeleteRecord(const QString &id) override;
};

class TfrmFakultas1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmFakultas1(const RecordKey &key, QWidget *parent = nullptr);

    QLineEdit *edtKode;
    QLineEdit *edtNama;
    QLineEdit *edtNama_eng;
    QLineEdit *edtDirektur;
    QLineEdit *edtPudir1;
    QLineEdit *edtPudir2;
    QLineEdit *edtPudir3;
    QLineEdit *edtPudir4;
    QToolButton *btnDirektur;
    QToolButton *btnPudir1;
    QToolButton *btnPudir2;
    QToolButton *btnPudir3;
    QToolButton *btnPudir4;
    // The order: typed only through its arrows (0 to 100).
    QSpinBox *edtUrutan;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    StatementParams params() const;
};
