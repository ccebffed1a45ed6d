/*
 * Builds the filter bar of the sold-form lists and turns its choices into the SQL condition, the
 * bound parameters and the report captions. The constructor lays each control in a labelled column
 * of one row. A GroupAndTrack bar stops after the study group and the track, so cmbLokasi,
 * cmbFilter and edtTanggal stay null and filter() reports Seluruhnya. condition() and params()
 * belong together: the condition names :lokasipendaftaran and, for the day's sales, :tanggal, and
 * params() binds these only when their controls exist.
 */
#include "admission/registration/formsalefilter.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/report/reportformat.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Example: "212345" has six characters, so its first, '2', gives 2; "X312345" has seven, so its
// second, '3', gives 3.
int FormChoiceCount(const QString &nomorKwitansi)
{
    // Exactly six characters read position 0; any other length, including an empty number, reads
    // position 1.
    const int at = nomorKwitansi.size() == 6 ? 0 : 1;
    // Guards at(): an empty or one-character number has nothing at position 1 and counts 0.
    if (nomorKwitansi.size() <= at)
        return 0;
    const QChar c = nomorKwitansi.at(at);
    // Only '1' to '3' count, and digitValue turns them into 1 to 3; '0', '4' or a letter give 0.
    return c >= u'1' && c <= u'3' ? c.digitValue() : 0;
}

TFormSaleFilter::TFormSaleFilter(QWidget *parent, Parts parts) : QWidget(parent), row_(new QHBoxLayout(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    // Each control gets its own column, with the caption above the control, appended left to right
    // to the single row.
    auto labelled = [this](const QString &caption, QWidget *w) {
        auto *box = new QVBoxLayout;
        box->addWidget(new QLabel(caption, this));
        box->addWidget(w);
        row_->addLayout(box);
    };
    cmbKelompokStudi = new TColumnComboBox(this, QStringLiteral("cmbKelompokStudi"));
    cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
    labelled(QStringLiteral("BIDANG STUDI"), cmbKelompokStudi);
    labelled(QStringLiteral("JALUR MASUK"), cmbJalurMasuk);
    FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
    FillCodeCombo(cmbJalurMasuk, "k_jalurmasuk");
    // Only the study group triggers browse here; choosing a track alone emits nothing.
    connect(cmbKelompokStudi, &TColumnComboBox::chosen, this, &TFormSaleFilter::browse);
    // The short bar ends here, leaving the location, filter and date pointers null, which filter()
    // and params() test before use.
    if (parts == GroupAndTrack)
        return;

    cmbLokasi = new TColumnComboBox(this, QStringLiteral("cmbLokasi"));
    labelled(QStringLiteral("LOKASI DAFTAR"), cmbLokasi);
    FillCodeCombo(cmbLokasi, "k_lokasipendaftaran");
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->addItems({QStringLiteral("Tanggal Penjualan"), QStringLiteral("Yg Telah Mengembalikan Formulir"),
                         QStringLiteral("Yg Belum Mengembalikan Formulir"), QStringLiteral("Seluruhnya")});
    labelled(QStringLiteral("FILTER"), cmbFilter);
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtTanggal->setDate(GetServerTime().date());
    // The empty caption keeps the date control aligned with the captioned columns beside it.
    labelled(QString(), edtTanggal);
    // The date is visible only under the day's-sales filter; filterChosen is emitted on every
    // activation, even when the same item is picked again.
    connect(cmbFilter, &QComboBox::activated, this, [this] {
        edtTanggal->setVisible(filter() == TanggalPenjualan);
        Q_EMIT filterChosen();
    });
    // userDateChanged fires only on the operator's edits, so the setDate above does not start a
    // browse.
    connect(edtTanggal, &QDateEdit::userDateChanged, this, &TFormSaleFilter::browse);
}

TFormSaleFilter::Filter TFormSaleFilter::filter() const
{
    // The filter items were added in the enum's order, so the index converts directly; without the
    // combo, all forms are meant.
    return cmbFilter ? Filter(cmbFilter->currentIndex()) : Seluruhnya;
}

QString TFormSaleFilter::condition(const QString &dayOrder) const
{
    // Sorts by five characters of the receipt number starting at the second (SQL substring counts
    // from 1), then by sale date and full number.
    const QString order =
        QStringLiteral("f_lokasipendaftaran = :lokasipendaftaran  order by substring(f_nomorkwitansi,2,5), "
                       "f_tgldaftar,f_nomorkwitansi asc");
    // A sale counts as returned when an applicant row shares its receipt number, year and study
    // group; the trailing "and " joins it to the location test.
    const QString returned = QStringLiteral(
        "exists (select * from t_camaru where f_nomorkwitansi = t_penjualanformulir.f_nomorkwitansi and  f_angkatan = "
        "t_penjualanformulir.f_angkatan and f_kelompokstudi =  t_penjualanformulir.f_kelompokstudi) and ");
    switch (filter()) {
    case TanggalPenjualan:
        // The day is compared as DD/MM/YYYY text, the same form params() binds, and the caller's
        // ordering follows.
        return QStringLiteral("to_char(f_tgldaftar,'DD/MM/YYYY') = :tanggal and f_lokasipendaftaran = :lokasipendaftaran ") +
               dayOrder;
    case SudahKembali:
        return returned + order;
    case BelumKembali:
        // The "not " negates only the exists clause, leaving the location test and the ordering as
        // they are.
        return QStringLiteral("not ") + returned + order;
    case Seluruhnya:
        break;
    }
    // Seluruhnya keeps the location test alone with the shared ordering.
    return order;
}

StatementParams TFormSaleFilter::params(const QString &year) const
{
    StatementParams p = {{QStringLiteral("angkatan"), year},
                         {QStringLiteral("kelompok"), cmbKelompokStudi->selectedText(0)},
                         {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)}};
    if (cmbLokasi)
        p.append({QStringLiteral("lokasipendaftaran"), cmbLokasi->selectedText(0)});
    // The date is bound only when the chosen filter's condition names :tanggal.
    if (cmbFilter && filter() == TanggalPenjualan)
        p.append({QStringLiteral("tanggal"), edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy"))});
    return p;
}

QString TFormSaleFilter::kriteria() const
{
    switch (filter()) {
    case TanggalPenjualan:
        return QStringLiteral("'PENJUALAN TANGGAL ") +
               FormatDateTime(QStringLiteral("DD MMMM YYYY"), edtTanggal->date()) + QStringLiteral("'");
    case SudahKembali:
        return QStringLiteral("'YANG TELAH MENGEMBALIKAN FORMULIR'");
    case BelumKembali:
        return QStringLiteral("'YANG BELUM MENGEMBALIKAN FORMULIR'");
    case Seluruhnya:
        break;
    }
    return QStringLiteral("'SELURUHNYA'");
}

QString TFormSaleFilter::bidangStudi() const
{
    // Column 1 of the combo, while params() binds column 0.
    return QuotedStr(cmbKelompokStudi->selectedText(1).toUpper());
}

QString TFormSaleFilter::jalur() const
{
    return QuotedStr(cmbJalurMasuk->selectedText(1).toUpper());
}
