#pragma once
// The re-registration monitor: a full-screen display, per admission programme, of the
// capacities of the morning, evening and reserve classes beside the applicants who have
// re-registered in each, reloaded at every refresh.

#include <QDialog>

class QLabel;
class TRefreshTimer;
class TScrollingText;
class TStringGrid;

class TfrmPemantauDaftarUlang : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPemantauDaftarUlang(QWidget *parent = nullptr);

    void LoadReRegistrationRecap();

    QLabel *txtAngkatan;
    TRefreshTimer *refresh;
    TStringGrid *GridRekapitulasi;
    TScrollingText *txtScroll;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString year_;
};
