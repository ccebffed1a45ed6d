#pragma once
// Instalment slips: the payment-slip window with a payment date, the student's count of
// active semesters, and the slips of instalments I to III beside the full slip. Before an
// instalment slip the database says whether the payment date is late for that instalment;
// the operator confirms the fixed late fine, which goes into the slip's rows.

#include "finance/unitKeuanganMhsCetak.h"

class QDateEdit;

class TfrmKeuanganMhsCicilan : public TfrmKeuanganMhsCetak {
    Q_OBJECT
public:
    explicit TfrmKeuanganMhsCicilan(QWidget *parent = nullptr);

    // The fine the operator confirms for a late payment, in whole rupiah.
    static constexpr qint64 LateFine = 100000;

    // "Cetak Tagihan Penuh Mahasiswa": the detail slip of the payment-slip window.
    bool CetakTagihanPenuh1Click() { return CetakTagihanFull1Click(); }
    // "Cetak Tagihan Cicilan I" to "III" (n = 1, 2, 3); false when nothing was printed.
    bool CetakTagihanCicilan(int n);

    QDateEdit *edtTglBayar;
};
