#include "finance/unitKeuanganGabungan.h"

#include "database/guardedwrite.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/transaction.h"
#include "finance/billlines.h"
#include "finance/ledgergrid.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmKeuanganGabungan::TfrmKeuanganGabungan(const QString &studentId, std::function<void()> reloadLedger,
                                           QWidget *parent)
    : QDialog(parent), studentId_(studentId), reloadLedger_(std::move(reloadLedger))
{
    setObjectName(QStringLiteral("frmKeuanganGabungan"));
    setWindowTitle(QStringLiteral("Pembayaran Gabungan"));
    resize(762, 480);
    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    Grid->setRowSelect(true);
    ledger::styleLineGrid(Grid);
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtNoBukti = makeEdit(this, "edtNoBukti", 50);
    cekLunas = new QCheckBox(QStringLiteral("LUNAS"), this);
    cekLunas->setObjectName(QStringLiteral("cekLunas"));
    cmbLokasibayar = new TColumnComboBox(this, QStringLiteral("cmbLokasibayar"));
    StaticText1 = new QLabel(QStringLiteral("!!! PERIKSA TRANSAKSI SEBELUM DI POSTING "), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    btnOK = makeButton(this, "btnOK", QStringLiteral("PROSES PEMBAYARAN"));
    btnCancel = makeButton(this, "btnCancel", QStringLiteral("Cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Grid, 1);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Tanggal Bayar"), edtTanggal);
    fields->addRow(QStringLiteral("No Bukti"), edtNoBukti);
    fields->addRow(QString(), cekLunas);
    fields->addRow(QStringLiteral("Lokasi Bayar"), cmbLokasibayar);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    onSignal(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    edtTanggal->setDate(Now().date());
    FillColumnComboWidths(cmbLokasibayar,
                          QStringLiteral("select f_kode, f_nama from k_lokasibayar where f_kelompokbayar = 2 order by "
                                         "f_kode"),
                          0, 400);
    FillGrid();
}

void TfrmKeuanganGabungan::FillGrid()
{
    const QStringList headers = ledger::headers(QStringLiteral("PILIH"), false);
    ledger::prepare(Grid, headers);
    if (studentId_.isEmpty())
        return;
    ledger::fill(Grid, headers,
                 nativeRows(QStringLiteral("  select *, fn_semester(f_semester), fn_lokasibayar(lokasibayar) from "
                                           "v_keuanganmhs where f_mahasiswa_id = :mahasiswa_id   and f_statuslunas = 0 "
                                           "order by  f_thakad asc, f_semester asc, f_cicilanke, f_jeniskeuangan_id, "
                                           "f_tanggal "),
                            {{QStringLiteral("mahasiswa_id"), studentId_}}));
}

int TfrmKeuanganGabungan::btnOKClick()
{
    // Nothing ticked is nothing to pay: the operator is told so before any question, and
    // the window stays open to tick the bills.
    if (chosenRows().isEmpty()) {
        ShowMsg(QStringLiteral("Belum Ada Tagihan Yang Dipilih, Tidak Ada Yang Dibayar"), 0);
        return 0;
    }
    // Only a payment marked "LUNAS" pays the chosen bills: without it the operator is told
    // so the same way, with the bills still ticked, rather than closing on nothing paid.
    if (!cekLunas->isChecked()) {
        ShowMsg(QStringLiteral("LUNAS Belum Dicentang, Tidak Ada Yang Dibayar"), 0);
        cekLunas->setFocus();
        return 0;
    }
    // The payment names its proof and where it was paid, as every paid line does.
    const QString refusal = billline::paymentRefusal(payment());
    if (!refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        if (refusal == billline::NoProofRefusal)
            edtNoBukti->setFocus();
        else
            cmbLokasibayar->setFocus();
        return 0;
    }
    int paid = 0;
    if (Confirm(QStringLiteral("Aplikasi hanya melakukan proses pembayaran pada tagihan terpilih saja, Yakin Ingin "
                               "Melanjutkan ?"))) {
        try {
            paid = payChosenLines();
        } catch (const ChangedMeanwhile &e) {
            // Nothing was paid: the list shows the lines still unpaid, to choose again.
            ShowMsg(e.message(), 0);
            FillGrid();
            return 0;
        }
    }
    accept();
    if (paid > 0 && reloadLedger_)
        reloadLedger_();
    return paid;
}

billline::Payment TfrmKeuanganGabungan::payment() const
{
    return {edtTanggal->date(), cmbLokasibayar->selectedText(0), edtNoBukti->text()};
}

// The ticked rows that hold a line.
QList<int> TfrmKeuanganGabungan::chosenRows() const
{
    QList<int> chosen;
    for (int row : Grid->CheckedRows(ledger::ColCheck))
        if (!Grid->Cells(ledger::ColId, row).isEmpty())
            chosen << row;
    return chosen;
}

// One payment for every chosen line, each keeping its own instalment and note. A refusal
// of any line rolls them all back, so the operator never has to find out which of the
// chosen lines were written; the window then stays open. A line paid (or deleted) at
// another desk since the list was read is such a refusal: it is never paid twice.
int TfrmKeuanganGabungan::payChosenLines()
{
    if (!cekLunas->isChecked())
        return 0;
    const QList<int> chosen = chosenRows();
    if (chosen.isEmpty())
        return 0;
    const billline::Payment paying = payment();
    NativeTransaction tx;
    for (int row : chosen)
        billline::payUnpaid(Grid->Cells(ledger::ColId, row), Grid->Cells(ledger::ColUraian, row), paying);
    tx.commit();
    return int(chosen.size());
}
