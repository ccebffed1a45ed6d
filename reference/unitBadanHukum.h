#pragma once
// The institution's legal body: the one row of t_badanhukum with its name, address and
// founding deeds. Its three dates are shown as text; an empty date is stored as the
// placeholder date and shown empty again.

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

class TfrmBadanHukum : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBadanHukum(QWidget *parent = nullptr);

    void LoadRecord();
    // Stores the single row, creating it when the table has none.
    void Save();

    QLineEdit *edtKode;
    QLineEdit *edtNamaPT;
    QLineEdit *edtAlamatPT_1;
    QLineEdit *edtAlamatPT_2;
    QLineEdit *edtKota;
    QLineEdit *edtKodepos;
    QLineEdit *edtNotelepon;
    QLineEdit *edtNoFax;
    QLineEdit *edtTglAkta;
    QDateEdit *timeAkta;
    QLineEdit *edtNoAkta;
    QLineEdit *edtTglSah;
    QDateEdit *timePengesahan;
    QLineEdit *edtNoSah;
    QLineEdit *edtEmail;
    QLineEdit *edtHomepage;
    QLineEdit *edtTglAwal;
    QDateEdit *timeTglAwalBerdiri;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, QLineEdit *> clearedByDoubleClick_;
};
