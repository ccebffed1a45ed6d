#pragma once
// What the lists of sold forms choose by: the study group and the admission track, and in
// the browse and the validation also the registration location, the filter (the day's
// sales, the forms returned, those not returned, all) and the day. The statements of the
// two lists share their condition through here.

#include "database/statements.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class TColumnComboBox;

// The number of programme choices a receipt number was sold for: its first character
// when it has six, its second one otherwise; 0 when that is no digit from 1 to 3.
int FormChoiceCount(const QString &nomorKwitansi);

class TFormSaleFilter : public QWidget {
    Q_OBJECT
public:
    enum Filter { TanggalPenjualan, SudahKembali, BelumKembali, Seluruhnya };
    enum Parts { GroupAndTrack, WithLocation };

    TFormSaleFilter(QWidget *parent, Parts parts);

    QHBoxLayout *row() const { return row_; }
    Filter filter() const;

    // The condition after "f_kelompokstudi = :kelompok and " with its ordering;
    // `dayOrder` is the ordering of the day's sales.
    QString condition(const QString &dayOrder) const;
    // angkatan, kelompok, jalurmasuk, and where the bar has them lokasipendaftaran and
    // (for the day's sales) tanggal.
    StatementParams params(const QString &year) const;
    // The criterion as the printed list names it, quoted for the report.
    QString kriteria() const;
    // The group's and the track's names, upper-cased and quoted for the report.
    QString bidangStudi() const;
    QString jalur() const;

    TColumnComboBox *cmbKelompokStudi;
    TColumnComboBox *cmbJalurMasuk;
    TColumnComboBox *cmbLokasi = nullptr;
    QComboBox *cmbFilter = nullptr;
    QDateEdit *edtTanggal = nullptr;

Q_SIGNALS:
    // The study group or the day was chosen.
    void browse();
    // The filter was chosen; the day is shown for the day's sales only.
    void filterChosen();

private:
    QHBoxLayout *row_;
};
