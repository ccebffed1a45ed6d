#pragma once
// The JSP track's acceptance: the nominated candidates who chose the programme first, in
// ranking order; a tick accepts into the first choice (the re-registration status is not
// touched). Enter or a double-click opens TfrmEditPenerimaanJSP1, which moves an accepted
// applicant to the morning, evening or reserve variant of the programme.

#include "admission/webtrack/webacceptance.h"
#include "platform/report/snapshotprint.h"

#include <QDialog>

class TRadioGroup;

class TfrmEditPenerimaanJSP : public TWebAcceptance {
    Q_OBJECT
public:
    explicit TfrmEditPenerimaanJSP(QWidget *parent = nullptr);

    enum Print { DaftarLolosNilai, DaftarDiterima };
    bool PrintList(Print which, SnapshotPrintJob::Output output = SnapshotPrintJob::Output::Preview,
                   const QString &exportPath = {});
    // The record dialog of a listed row.
    void OpenRow(int row);

protected:
    void listSelect(QString &sql, StatementParams &params, GridFill &fill) const override;
};

class TfrmEditPenerimaanJSP1 : public QDialog {
    Q_OBJECT
public:
    // The applicant and the programme of his first choice; reload runs the opener's list.
    TfrmEditPenerimaanJSP1(int mahasiswabaruId, int progdiId, std::function<void()> reload, QWidget *parent = nullptr);

    // "&Simpan".
    void Save();

    TRadioGroup *rbParent;
    QStringList rbChild; // the programme ids of rbParent's entries, in order
    QPushButton *Button1;
    QPushButton *Button2;

private:
    int id_;
    std::function<void()> reload_;
};
