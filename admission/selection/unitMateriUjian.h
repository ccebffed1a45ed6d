#pragma once
// The subjects of a study group: name, number of questions, number of the first question
// and whether the subject is active. Every row is saved at once.

#include <QDialog>

class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmMateriUjian : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMateriUjian(QWidget *parent = nullptr);

    void LoadSubjectList();
    void btnTambahClick();

    TColumnComboBox *cmbBidangStudi;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
};
