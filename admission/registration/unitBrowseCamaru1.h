#pragma once
// The validation of sold forms: the finance or admission office ticks the sales it has
// checked and saves the state of every listed row.

#include <QWidget>

class QCheckBox;
class QPushButton;
class TAdmissionHeader;
class TFormSaleFilter;
class TStringGrid;

class TfrmEditPenjualanFormulir1 : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEditPenjualanFormulir1(QWidget *parent = nullptr);

    enum { ColNo, ColValidasi, ColNomor, ColTglBeli, ColTglKembali, ColId = 10 };

    void LoadFormSalesForValidation();
    void Save();

    TAdmissionHeader *Header;
    TFormSaleFilter *Filter;
    QPushButton *btnBrowse;
    QPushButton *btnSimpan;
    QCheckBox *cekAll;
    QPushButton *btnBatal;
    TStringGrid *Grid;
};
