#include "finance/unitRegistrasiMhs.h"

#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringList>

TfrmRegistrasiMhs::TfrmRegistrasiMhs(QWidget *parent)
    : TFeeTypeDesk(parent, "frmRegistrasiMhs", QStringLiteral("Input Registrasi Mahasiswa"), "TfrmRegistrasiMhs",
                   QStringLiteral("&Proses Registrasi Mahasiswa"))
{
    edtReduksi = addEdit(pane(), this, "edtReduksi", QStringLiteral("Reduksi"));
    edtReduksi->setReadOnly(true);
    edtJumlah = addEdit(pane(), this, "edtJumlah", QStringLiteral("JUMLAH TAGIHAN"));
    edtJumlah->setReadOnly(true);
    edtJumlah->setEnabled(false);
    edtJumlah->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), edtJumlah));
    edtTerbilang = addEdit(pane(), this, "edtTerbilang", QString());
    edtTerbilang->setReadOnly(true);
    // The words always come from the unformatted digits kept in the hint.
    onSignal(edtJumlah, &QLineEdit::textChanged, this, [this] {
        if (!edtJumlah->toolTip().trimmed().isEmpty())
            edtTerbilang->setText(Terbilang(edtJumlah->toolTip().trimmed()));
    });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
}

void TfrmRegistrasiMhs::studentCleared()
{
    edtReduksi->clear();
    edtJumlah->setToolTip(QString());
    edtJumlah->clear();
    edtJumlah->setEnabled(false);
    edtTerbilang->clear();
}

void TfrmRegistrasiMhs::studentLoaded()
{
    Money total;
    if (!Grid->IsEmptyList())
        for (int r = 1; r < Grid->RowCount(); ++r)
            total += Money::fromNumeric(StripSeparators(Grid->Cells(3, r)));
    const QString digits = QString::number(total.rupiah());
    edtJumlah->setToolTip(digits);
    edtJumlah->setText(digits);
    edtJumlah->setText(FormatAmount(total.rupiah()));
}

void TfrmRegistrasiMhs::btnProsesClick()
{
    if (studentId().isEmpty())
        return;
    const bool wasActive = edtStatus->text() == u"AKTIF";
    Payment payment;
    try {
        payment = payShownBill();
    } catch (const ChangedMeanwhile &e) {
        // Nothing was paid: the grid shows again what the database now holds.
        ShowMsg(e.message(), 0);
        LoadStudent();
        return;
    }
    LoadStudent();
    if (edtStatus->text() == u"AKTIF" && !wasActive)
        return;
    // A press that registers nothing says why, and what it paid all the same (a student
    // registered by a first instalment paying the rest): the cash taken is recorded.
    const QString paid = payment.paid.isZero()
                             ? QString()
                             : QStringLiteral("Pembayaran %1 Telah Dicatat. ").arg(FormatAmount(payment.paid.rupiah()));
    if (wasActive)
        ShowMsg(paid + QStringLiteral("Mahasiswa Sudah Teregistrasi Pada Periode Ini"), 1);
    else if (edtStatus->text() == u"CUTI")
        ShowMsg(paid + QStringLiteral("Mahasiswa Cuti Pada Periode Ini, Tidak Diregistrasi"), 0);
    else if (payment.sent == 0)
        ShowMsg(QStringLiteral("Tidak Ada Tagihan Pada Periode Ini, Tidak Ada Yang Diregistrasi"), 0);
    else
        ShowMsg(paid + QStringLiteral("Mahasiswa Belum Teregistrasi: Masih Ada Tagihan Yang Belum Lunas ") +
                    openFeeTypes(),
                0);
}

// The desk takes the bill the grid shows, so that bill is what it pays or nothing: in one
// transaction the student's open lines are locked, every fee type must still hold the
// bill and the payment the grid showed, and only then is each fee type with a bill paid
// (its bill as digits). A fee type paid at a bank or another desk since the grid was
// loaded throws ChangedMeanwhile and nothing is paid, so the cash taken is never recorded
// against lines that were paid already. Returns the calls sent and what they paid.
TfrmRegistrasiMhs::Payment TfrmRegistrasiMhs::payShownBill()
{
    StatementParams period = studentParams();
    period << StatementParams{{QStringLiteral("perkuliahan"), 1}};
    NativeTransaction tx;
    execNative(QStringLiteral("select fn_kuncitagihanmhs(:id, :thakad, cint2(:semester), cint2(:perkuliahan))"),
               period);
    for (int r = 1; r < Grid->RowCount() && !Grid->IsEmptyList(); ++r) {
        StatementParams p = period;
        p << StatementParams{{QStringLiteral("jeniskeuangan"), Grid->Cells(1, r).toInt()},
                             {QStringLiteral("tagihan"), StripSeparators(Grid->Cells(3, r))},
                             {QStringLiteral("bayar"), StripSeparators(Grid->Cells(4, r))}};
        const QString same = nativeValue(
            QStringLiteral("select case when fn_tagihanmhs(:id, :jeniskeuangan, :thakad, cint2(:semester), "
                           "cint2(:perkuliahan)) = :tagihan and fn_pembayaranmhs(:id, :jeniskeuangan, :thakad, "
                           "cint2(:semester), cint2(:perkuliahan)) = :bayar then 1 else 0 end"),
            p);
        if (same != u"1")
            throw ChangedMeanwhile(QStringLiteral("Tagihan ") + Grid->Cells(2, r).trimmed());
    }
    Payment payment;
    for (int r = 1; r < Grid->RowCount() && !Grid->IsEmptyList(); ++r) {
        if (Grid->Cells(3, r) == u"0")
            continue;
        ++payment.sent;
        StatementParams p = period;
        p << StatementParams{{QStringLiteral("jeniskeuangan"), Grid->Cells(1, r).toInt()},
                             {QStringLiteral("bayaran"), StripSeparators(Grid->Cells(3, r))},
                             {QStringLiteral("username"), LoginUserName.str()},
                             {QStringLiteral("komputer"), LoginComputer.str()}};
        payment.paid += Money::fromNumeric(nativeValue(
            QStringLiteral("select fn_registrasimhs(f_mahasiswa_id , :thakad, cint2(:semester),cint2(:perkuliahan),  "
                           ":jeniskeuangan , :bayaran, :username, :komputer) from t_mahasiswa where "
                           "f_mahasiswa_id = :id"),
            p));
    }
    tx.commit();
    return payment;
}

QString TfrmRegistrasiMhs::openFeeTypes() const
{
    QStringList names;
    for (int r = 1; r < Grid->RowCount() && !Grid->IsEmptyList(); ++r)
        if (Money::fromNumeric(StripSeparators(Grid->Cells(3, r))) != Money::fromNumeric(StripSeparators(Grid->Cells(4, r))))
            names.append(Grid->Cells(2, r));
    return names.isEmpty() ? QString() : QStringLiteral("(") + names.join(QStringLiteral(", ")) + QStringLiteral(")");
}
