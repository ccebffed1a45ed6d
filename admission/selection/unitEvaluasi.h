#pragma once
// The acceptance run of the admission year at one registration location: the four steps
// of the database, in their order, then the window closes itself.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;

class TfrmEvaluasi : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEvaluasi(QWidget *parent = nullptr);

    // Asks first; false when the operator cancels or a step fails.
    bool btnEvaluasiClick();

    TAdmissionHeader *Header;
    QPlainTextEdit *Memo1;
    TColumnComboBox *cmbLokasi;
    QPushButton *btnEvaluasi;
};
