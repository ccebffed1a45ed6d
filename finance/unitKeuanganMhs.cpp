#include "finance/unitKeuanganMhs.h"

#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/transaction.h"
#include "finance/billlines.h"
#include "finance/ledgergrid.h"
#include "finance/studentlookup.h"
#include "finance/unitKeuanganGabungan.h"
#include "finance/unitKeuanganMhs1.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/lookupwriteback.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmKeuanganMhs::TfrmKeuanganMhs(QWidget *parent)
    : TLedgerWindow(parent, "frmKeuanganMhs", QStringLiteral("Administrasi Keuangan Mahasiswa"),
                    {QStringLiteral("ANGKATAN"), QStringLiteral("JURUSAN"), QStringLiteral("BATAS STUDI"),
                     QStringLiteral("KAMPUS"), QStringLiteral("KURIKULUM"), QStringLiteral("IPK"),
                     QStringLiteral("SALDO KEUANGAN"), QStringLiteral("STATUS VEVUZOVA"), QStringLiteral("JALURMASUK")},
                    11)
{
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("Tagihan Baru"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus"));
    btnPembayarangabungan = makeButton(this, "btnPembayarangabungan", QStringLiteral("Input Pembayaran Gabungan"));
    edtIDTagihan = makeEdit(this, "edtIDTagihan", 50);
    Button1 = makeButton(this, "Button1", QStringLiteral("Ubah ID Tagihan"));
    buildLayout(
        [this](QHBoxLayout *buttons) {
            for (QPushButton *b : {btnTambah, btnHapus, btnPembayarangabungan})
                buttons->addWidget(b);
        },
        [this](QVBoxLayout *paymentTop) {
            auto *row = new QHBoxLayout;
            row->addWidget(new QLabel(QStringLiteral("ID TAGIHAN"), this));
            row->addWidget(edtIDTagihan);
            row->addWidget(Button1);
            row->addStretch();
            paymentTop->addLayout(row);
        });

    onSignal(btnTambah, &QPushButton::clicked, this, [this] { OpenBillLine(0); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { OpenBillLine(1, row); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    onSignal(btnPembayarangabungan, &QPushButton::clicked, this, [this] { OpenCombinedPayment(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { RelinkPayments(); });
}

const StudentLookupMember &TfrmKeuanganMhs::member() const
{
    return studentLookupMember("TfrmKeuanganMhs");
}

QStringList TfrmKeuanganMhs::ledgerHeaders() const
{
    return ledger::headers(QStringLiteral("HAPUS"), true);
}

QString TfrmKeuanganMhs::ledgerSelect() const
{
    return QStringLiteral("  select *, fn_semester(f_semester), fn_lokasibayar(lokasibayar) from v_keuanganmhs where "
                          "f_mahasiswa_id = :mahasiswa_id   order by  f_thakad asc, f_semester asc, f_cicilanke, "
                          "f_jeniskeuangan_id, f_tanggal ");
}

QString TfrmKeuanganMhs::billSelect() const
{
    return BillSelectList + QStringLiteral("(nomor_pembayaran = :nim or nomor_induk = :nim)");
}

QString TfrmKeuanganMhs::billDetailSelect() const
{
    return QStringLiteral(" SELECT id_record_detil_tagihan, id_record_tagihan, kode_jenis_biaya,   label_jenis_biaya, "
                          "label_jenis_biaya_panjang, nilai_tagihan, f_keuangan_id         FROM detil_tagihan WHERE   "
                          "id_record_tagihan = :id_record_tagihan order by kode_jenis_biaya ");
}

QString TfrmKeuanganMhs::paymentSelect() const
{
    return QStringLiteral(" SELECT id_record_pembayaran, id_record_tagihan, waktu_transaksi, nomor_pembayaran,    "
                          "kode_unik_transaksi_bank, waktu_transaksi_bank, kode_bank, kanal_bayar_bank,        "
                          "kode_terminal_bank, total_nilai_pembayaran, status_pembayaran,                      "
                          "id_record_rekonsiliasi, id_record_settlement, billref, metode_pembayaran,           "
                          "catatan, key_val_1, key_val_2, key_val_3, key_val_4, key_val_5                    FROM "
                          "pembayaran WHERE      (nomor_pembayaran = :nim or key_val_2 = :nim) ");
}

// A payment shows the items of the bill it pays.
QString TfrmKeuanganMhs::paymentDetailSelect() const
{
    return billDetailSelect();
}

QStringList TfrmKeuanganMhs::paymentDetailHeaders() const
{
    return BillDetailHeaders;
}

void TfrmKeuanganMhs::studentChanged(bool loaded)
{
    for (QPushButton *b : {btnTambah, btnHapus, btnPembayarangabungan})
        b->setEnabled(loaded);
    // The old bill id goes with the student: a payment chosen for another student must
    // not be moved by "Ubah ID Tagihan" once the window shows someone else.
    if (!loaded) {
        edtIDTagihan->clear();
        setControlHint(edtIDTagihan, QString());
    }
}

void TfrmKeuanganMhs::paymentChosen(int row)
{
    const QString bill = GridParentBayar->Cells(2, row);
    edtIDTagihan->setText(bill);
    setControlHint(edtIDTagihan, bill);
}

void TfrmKeuanganMhs::OpenBillLine(quint8 mode, int row)
{
    if (studentId().isEmpty())
        return;
    RecordKey key{mode, QString()};
    if (mode == 1) {
        key.id = Grid->Cells(ledger::ColId, row);
        if (key.id.isEmpty())
            return;
    }
    EditMode = mode;
    openRecordDialog(new TfrmKeuanganMhs1(key, {studentId(), edtNIM->text(), txtNama->text()}, this),
                     [this] { LoadStudentByNim(); });
}

void TfrmKeuanganMhs::OpenCombinedPayment()
{
    if (studentId().isEmpty())
        return;
    EditMode = 0;
    auto *w = new TfrmKeuanganGabungan(studentId(), [this] { LoadStudentByNim(); }, this);
    centreOnScreen(w);
    showModalAndFree(w);
}

// Each ticked unpaid line is deleted on its own; a refusal stops the walk and the lines
// deleted before it stay deleted. A line paid at another desk since the ledger was read is
// such a refusal: it is not deleted, and the operator is told. A ticked line shown paid
// records money and stays: the operator is told which, and undoes its payment in the
// bill-line dialog first where it was recorded in error; a line a bank's payment paid has
// no such undo, and is named with that payment instead (fn_bankbayarbaris).
void TfrmKeuanganMhs::DeleteChecked()
{
    if (studentId().isEmpty())
        return;
    if (!Confirm(QStringLiteral("ANDA YAKIN SEMUA RECORD YANG DIPILIH AKAN DIHAPUS ? ")))
        return;
    BatchWalk walk;
    walk.checkColumn = ledger::ColCheck;
    QStringList paid, bankPaid;
    bool changedMeanwhile = false;
    walkThenReload(
        [&] {
            try {
                walkRows(*Grid, walk, [this, &paid, &bankPaid](int row) {
                    if (Grid->Cells(ledger::ColStatus, row) != u"-") {
                        // A student may have lines of one fee type in several periods: the period says which.
                        const QString line = Grid->Cells(ledger::ColUraian, row).trimmed() +
                                             QStringLiteral(" PERIODE ") + Grid->Cells(ledger::ColPeriode, row).trimmed();
                        const QString bank = nativeValue(QStringLiteral("select fn_bankbayarbaris(cint(:id))"),
                                                         {{QStringLiteral("id"), Grid->Cells(ledger::ColId, row)}});
                        if (bank.isEmpty())
                            paid << line;
                        else
                            bankPaid << line + QStringLiteral(" : ") + bank;
                        return;
                    }
                    NativeTransaction tx;
                    billline::removeUnpaid(Grid->Cells(ledger::ColId, row), Grid->Cells(ledger::ColUraian, row));
                    tx.commit();
                });
            } catch (const ChangedMeanwhile &e) {
                ShowMsg(e.message(), 0);
                changedMeanwhile = true;
            }
        },
        [this] { LoadStudentByNim(); });
    if (changedMeanwhile)
        return;
    QStringList kept;
    if (!paid.isEmpty())
        kept << QStringLiteral("TAGIHAN BERIKUT SUDAH DIBAYAR DAN TIDAK DIHAPUS (BATALKAN PEMBAYARANNYA DULU) :\n") +
                    paid.join(u'\n');
    if (!bankPaid.isEmpty())
        kept << QStringLiteral("TAGIHAN BERIKUT SUDAH DIBAYAR MELALUI BANK DAN TIDAK DIHAPUS (PEMBAYARAN BANK TIDAK "
                               "DAPAT DIBATALKAN) :\n") +
                    bankPaid.join(u'\n');
    if (!kept.isEmpty())
        ShowMsg(kept.join(QStringLiteral("\n\n")), 0);
}

void TfrmKeuanganMhs::RelinkPayments()
{
    if (!Confirm(QStringLiteral("Anda Yakin Ingin Merubah ID Tagihan Pembayaran ini ?")))
        return;
    const QString oldBill = controlHint(edtIDTagihan);
    if (edtIDTagihan->text().trimmed().isEmpty() || oldBill.isEmpty())
        return;
    // The payments still pointing to the bill shown are re-pointed; when another desk moved
    // them meanwhile none is, and the operator is told.
    const int moved =
        execNative(QStringLiteral("update pembayaran set id_record_tagihan = :id where id_record_tagihan = :id_lama"),
                   {{QStringLiteral("id"), edtIDTagihan->text()}, {QStringLiteral("id_lama"), oldBill}});
    if (moved == 0)
        ShowMsg(ChangedMeanwhile(QStringLiteral("Pembayaran tagihan ") + oldBill).message(), 0);
    // A payment moved to a bill posts it: the lines, the balance and the payments are read
    // again, and the payment shows the items of the bill it now pays.
    const QString bill = edtIDTagihan->text();
    LoadStudentByNim();
    PrepareH2HPaymentDetailGrid();
    for (int row = 1; row < GridParentBayar->RowCount(); ++row) {
        if (GridParentBayar->Cells(2, row) == bill) {
            ShowPaymentDetail(row);
            paymentChosen(row);
            break;
        }
    }
}
