#pragma once
// The read-only ledger: a student's bill lines and the student's bills in the bank's
// host-to-host tables, for staff who may look but not change. It writes nothing but the
// unchanged update of a payment that the host-to-host tables see when one is opened.

#include "finance/ledgerwindow.h"

class TfrmKeuanganMhsReadOnly : public TLedgerWindow {
    Q_OBJECT
public:
    explicit TfrmKeuanganMhsReadOnly(QWidget *parent = nullptr);

protected:
    const StudentLookupMember &member() const override;
    QStringList ledgerHeaders() const override;
    QString ledgerSelect() const override;
    QString billSelect() const override;
    QString billDetailSelect() const override;
    QStringList billDetailHeaders() const override;
    QString paymentSelect() const override { return QString(); }
    QString paymentDetailSelect() const override;
    QStringList paymentDetailHeaders() const override;
    int paymentDetailKeyColumn() const override { return 1; }
};
