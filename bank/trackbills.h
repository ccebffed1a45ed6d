#pragma once
// The re-registration bills of the web-track applicants, one window per track: the
// accepted applicants of an intake year with their bill components, "Update" and
// "Reset" of each applicant's initial bill, and the third button, which sends the
// year's bills to the host-to-host tables (or, on the DOV track, opens the bill file
// child). The seven windows differ only in the table below.

#include "bank/billwindow.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;
class TAdmissionHeader;
class TStringGrid;

struct TrackBillTrack {
    const char *instance;
    QString caption;
    QString track;          // f_jalurmasuk
    QString condition;      // after "f_progditerima is not null", joined by " and "
    bool twoBlanks;         // two blanks before "order by"
    bool ticked;            // a "PROSES" box per row; Update and Reset walk the ticked rows
    QString thirdCaption;
    QString syncQuestion;   // empty: no question
    QString syncFunction;   // empty: the bill file child instead
    // What the list shows of each component: the whole bill, or on the DOV track what is
    // still open of it, the amounts its bill file writes.
    QString listFunction = QStringLiteral("fn_tagihancamaru");
};

class TTrackBillWindow : public QWidget {
    Q_OBJECT
public:
    TTrackBillWindow(const TrackBillTrack &track, QWidget *parent);

    const TrackBillTrack &track() const { return track_; }
    // The list query of a track; `function` gives each component (the list shows its
    // track's listFunction, a bill file what is still open of each).
    static QString listQuery(const TrackBillTrack &track,
                             const QString &function = QStringLiteral("fn_tagihancamaru"));
    QString year() const;

    // Grid columns.
    int nameColumn() const { return track_.ticked ? 3 : 2; }
    int amountColumn(const QString &header) const;

    void FillTagihanGrid();
    void UpdateBills();
    void ResetBills();
    void ThirdButton();

    TAdmissionHeader *Header;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnTutup;
    QPushButton *btnUpdate;
    QPushButton *btnReset;
    QPushButton *btnCari;
    QPushButton *btnThird;
    PaymentWindowBox paymentWindow;
    TStringGrid *Grid;

protected:
    // The DOV track's child; the other tracks synchronise.
    virtual void openBillFile() {}

private:
    void walk(const QString &question, const QString &sql);
    const TrackBillTrack &track_;
};

const TrackBillTrack &jspTrackBills();
const TrackBillTrack &dovTrackBills();
const TrackBillTrack &vovuTrackBills();
const TrackBillTrack &vovuReserveTrackBills();
const TrackBillTrack &nkriTrackBills();
const TrackBillTrack &slbTrackBills();
const TrackBillTrack &dozTrackBills();
