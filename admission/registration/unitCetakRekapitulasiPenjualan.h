#pragma once
// The daily recap of sold forms per number of choices of a study group and track, shown
// in the window's own preview.

#include "database/dataset.h"
#include "platform/report/frpreview.h"
#include "platform/report/frreport.h"

#include <QWidget>

class QPushButton;
class TAdmissionHeader;
class TFormSaleFilter;

class TfrmCetakRekapitulasiPenjualan : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCetakRekapitulasiPenjualan(QWidget *parent = nullptr);

    // The written-test track has its own layout; every other track prints the JSP one.
    static QString recapTemplate(const QString &track);

    bool Preview();

    TAdmissionHeader *Header;
    TFormSaleFilter *Filter;
    QPushButton *btnBrowse;
    QPushButton *btnBatal;
    TfrPreview *frPreview1;
    Dataset cdsClient;
    TfrReport frReport1;
};
