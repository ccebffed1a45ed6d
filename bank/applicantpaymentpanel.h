#pragma once
// The payment panel of an accepted written-test applicant: his data, and the BPP ("01")
// and DPP ("02") bill lines with their payment, each line with "Bayar Lunas" and "Hapus
// Bayaran", the DPP line also with an instalment entry. The payment desk and the edit
// dialog of the management list show the same panel and differ only as PanelMode says.
//
// Hints hold the keys: edtNama the applicant id, edtTglBPP and edtTglDPP their line ids;
// an empty hint means nothing is loaded and the actions that need it do nothing.

#include "database/dataset.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// A bill line's payment and amount as the panel read it; every action holds only while the
// line still has them, so a payment made or cleared at another desk meanwhile is never
// overwritten, nor a line re-posted at another amount paid at the amount it has now (the
// operator is told, and the panel reloads).
struct LineLoaded {
    QVariant date, status, paid, bill;
};

struct PanelMode {
    // Deleting the BPP payment also sets the applicant's re-registration status back to 0.
    bool deleteUnregisters = false;
    // The display fields are greyed as well as read-only.
    bool disabledFields = false;
};

class TApplicantPaymentPanel : public QWidget {
    Q_OBJECT
public:
    TApplicantPaymentPanel(QWidget *parent, PanelMode mode);

    // What the window does after an action was asked (answered OK or Cancel).
    std::function<void()> refresh;

    // Empties the applicant fields and hides both line groups.
    void clearApplicant();
    // The applicant fields from a t_camaru row (f_camaru_id, f_nama, f_noujian,
    // f_nomorkwitansi, f_statusdaftarulang, fn_progditerima).
    void showApplicant(const Dataset &row);
    // A row of v_keuangancamaru_bayar into the group of its code ("01" BPP, "02" DPP),
    // which is shown; an empty dataset leaves that group hidden.
    void showLine(bool bpp, const Dataset &row);

    void PayBpp();
    void DeleteBpp();
    void PayDpp();
    void DeleteDpp();
    void EnterInstalment();

    QLineEdit *edtNomorPendaftaran;
    QLineEdit *edtNomorUjian;
    QLineEdit *edtNama;
    QLineEdit *edtDiterima;
    QLineEdit *edtStatusDaftarUlang;
    QGroupBox *grpBPP;
    QLineEdit *edtTglBPP;
    QLineEdit *edtStatusBPP;
    QLineEdit *edtTagihanBPP;
    QLineEdit *edtBayarBPP;
    QLineEdit *edtCaraBPP;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QGroupBox *grpDPP;
    QLineEdit *edtTglDPP;
    QLineEdit *edtStatusDPP;
    QLineEdit *edtTagihanDPP;
    QLineEdit *edtBayarDPP;
    QLineEdit *edtCaraDPP;
    QPushButton *BitBtn3;
    QPushButton *BitBtn4;
    QLineEdit *edtCicilan;
    QPushButton *BitBtn5;

private:
    struct LineFields {
        QLineEdit *date, *status, *bill, *paid, *place;
    };
    // The refusal or question of one action, then its statements in one transaction.
    void act(QLineEdit *lineDate, QLineEdit *status, const QString &refusedWhen, const QString &refusal,
             const QString &question, const std::function<void(const QString &lineId)> &statements);
    PanelMode mode_;
};

// Adds the panel to a window's layout with "&Tutup" below it at the right; returns the button.
QPushButton *addPanelAndClose(QWidget *window, QVBoxLayout *layout, TApplicantPaymentPanel *panel);
