/*
 * Lists the re-registration payments of one intake year and track, and lets an operator type the
 * amounts paid on each bill item of one applicant. The list window fills its grid from one query
 * whose bills and payments come from database functions; a double click hands the row's applicant
 * id and a reload callback to the payment dialog. The dialog reads the items, keeps in loaded_
 * what each held, and keeps the total field in step with every edit. On save it writes the items
 * under guards in one transaction and then calls the reload callback. LoadItems has to run before
 * SavePayments, because the guards compare against loaded_.
 */
#include "admission/webtrack/unitHerregistrasicamaru.h"

#include "admission/webtrack/webtrackbar.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "database/transaction.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>

namespace {

// Column order of the payment list: fill.fields in LoadReRegistrationPayments and the alignment
// and format rules refer to these positions by number, with 7 to 14 holding amounts except the two
// payment-date columns 10 and 12.
const QStringList PaymentListHeaders = {
    QStringLiteral("NO"),          QStringLiteral("ID"),          QStringLiteral("NAMA"),
    QStringLiteral("ANGKATAN"),    QStringLiteral("USERNAME"),    QStringLiteral("PROGRAM STUDI"),
    QStringLiteral("NIM"),         QStringLiteral("TAGIHAN SPP"), QStringLiteral("TAGIHAN DPP"),
    QStringLiteral("BAYAR SPP"),   QStringLiteral("TANGGAL BAYAR "), QStringLiteral("BAYAR DPP"),
    QStringLiteral("TANGGAL BAYAR "), QStringLiteral("TOTAL TAGIHAN TANPA DPP"), QStringLiteral("TOTAL TAGIHAN DGN DPP")};
// Columns of the item grid; column 1 holds the item id, which SavePayments uses both to skip blank
// rows and as the key of each update.
const QStringList ItemHeaders = {QStringLiteral("NO"),      QStringLiteral("ID"),           QStringLiteral("KETERANGAN"),
                                 QStringLiteral("TAGIHAN"), QStringLiteral("JUMLAH BAYAR"), QStringLiteral("TANGGAL BAYAR")};
// Positions of the bill and paid columns, shared by the number editor, UpdateTotal and
// SavePayments.
enum { ItemBill = 3, ItemPaid = 4 };

// The written-test track lists only its regular, tested, not dropped applicants.
QString paymentSelect(bool writtenTest)
{
    // The %1 slot sits directly before "order by", so the filter text has to end with a space; the
    // other tracks get an empty filter. With writtenTest true the tail reads "is not null and
    // f_statuscadangan = 0 and f_statusikutujiantulis = 1 and f_statusgugur = 0 order by ...".
    return QStringLiteral(
               "  select f_mahasiswabaru_id, f_referensi,f_angkatan,  f_nama, fn_namaprogdi_waktu(f_progditerima), "
               "f_nimsementara     ,fn_tagihancamaru (f_mahasiswabaru_id,1) as spp  ,fn_tagihancamaru "
               "(f_mahasiswabaru_id,2) as dpp  ,fn_tagihancamaru (f_mahasiswabaru_id,100) as totalspp  "
               ",fn_tagihancamaru (f_mahasiswabaru_id,0) as total  ,fn_pembayarancamaru (f_mahasiswabaru_id,1) as "
               "bayar_spp  ,fn_pembayarancamaru (f_mahasiswabaru_id,2) as bayar_dpp  ,fn_pembayarancamaru_tanggal "
               "(f_mahasiswabaru_id,1) as tgl_bayar_spp  ,fn_pembayarancamaru_tanggal (f_mahasiswabaru_id,2) as "
               "tgl_bayar_dpp   from t_mahasiswabaru where (f_angkatan, f_jalurmasuk) = (:angkatan, :jalurmasuk)   and "
               "f_progditerima is not null %1order by fn_namaprogdi_waktu(f_progditerima), f_nama ")
        .arg(writtenTest ? QStringLiteral("and f_statuscadangan = 0 and f_statusikutujiantulis = 1 and f_statusgugur = 0 ")
                         : QString());
}

// A cell read as whole rupiah: digits only, an empty cell being 0; nothing otherwise.
std::optional<qint64> wholeRupiah(const QString &cell)
{
    // Fifteen digits at most keep toLongLong well inside qint64; signs, separators and decimals
    // fail the match, so "1.500.000" gives nullopt while " 250000 " gives 250000 after trimming.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    const QString text = cell.trimmed();
    // A blank cell counts as nothing paid rather than as an invalid amount.
    if (text.isEmpty())
        return 0;
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

TfrmImportHerRegistrasicamaru::TfrmImportHerRegistrasicamaru(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmImportHerRegistrasicamaru", QStringLiteral("Her Registrasi Camaru"));
    QHBoxLayout *row = addIntakeAndTrack(this, layout, cmbAngkatan, cmbJalurMasuk);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("Cari Data"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCari, btnTutup})
        row->addWidget(b);
    row->addStretch();
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Name, programme and NIM (2, 5, 6) are left-aligned, amounts from column 7 on are
    // right-aligned except the date columns 10 and 12, and the rest are centred.
    for (int col = 0; col < PaymentListHeaders.size(); ++col)
        Grid->setColAlignment(col, col == 2 || col == 5 || col == 6 ? Qt::AlignLeft | Qt::AlignVCenter
                                   : col >= 7 && col != 10 && col != 12 ? Qt::AlignRight | Qt::AlignVCenter
                                                                          : Qt::AlignCenter);
    Grid->ResetGrid(PaymentListHeaders);
    layout->addWidget(Grid, 1);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadReRegistrationPayments(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    // OpenPayment itself rejects the header row and rows without an id.
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int, int row) { OpenPayment(row); });
}

void TfrmImportHerRegistrasicamaru::LoadReRegistrationPayments()
{
    // The track code from column 0 of the track combo serves both as the query parameter and, when
    // it is "A", as the switch for the written-test filter.
    const QString track = cmbJalurMasuk->selectedText(0);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswabaru_id");
    fill.fields = {{QStringLiteral("f_nama"), 2},       {QStringLiteral("f_angkatan"), 3},
                   {QStringLiteral("f_referensi"), 4},  {QStringLiteral("fn_namaprogdi_waktu"), 5},
                   {QStringLiteral("f_nimsementara"), 6}, {QStringLiteral("spp"), 7},
                   {QStringLiteral("dpp"), 8},          {QStringLiteral("bayar_spp"), 9},
                   {QStringLiteral("tgl_bayar_spp"), 10}, {QStringLiteral("bayar_dpp"), 11},
                   {QStringLiteral("tgl_bayar_dpp"), 12}, {QStringLiteral("totalspp"), 13},
                   {QStringLiteral("total"), 14}};
    fill.margin = 10;
    // Only the amount columns go through FormatAmount; the formatter returns an empty string for
    // every other column.
    fill.format = [](int column, const Field &f) {
        return column >= 7 && column != 10 && column != 12 ? FormatAmount(f.asString()) : QString();
    };
    fillNative(Grid, PaymentListHeaders, paymentSelect(track == QLatin1String("A")),
               {{QStringLiteral("angkatan"), cmbAngkatan->currentText()}, {QStringLiteral("jalurmasuk"), track}}, fill);
}

void TfrmImportHerRegistrasicamaru::OpenPayment(int row)
{
    // Row 0 is the header, and a row whose id cell is empty holds no applicant, so no dialog is
    // opened for either.
    if (row < 1 || Grid->Cells(1, row).isEmpty())
        return;
    EditMode = 1;
    // The list is read again on the same row.
    auto reload = [this, row] {
        LoadReRegistrationPayments();
        if (row < Grid->RowCount())
            Grid->setCurrentCell(4, row);
    };
    // The dialog gets the applicant id from column 1 and calls reload after a save, including a
    // save undone by a conflict.
    showModalAndFree(new TfrmPembayaranManual(Grid->Cells(1, row).toInt(), reload, this));
}

TfrmPembayaranManual::TfrmPembayaranManual(int applicant, std::function<void()> reloadList, QWidget *parent)
    : QDialog(parent), reloadList_(std::move(reloadList)), applicant_(applicant)
{
    setObjectName(QStringLiteral("frmPembayaranManual"));
    setWindowTitle(QStringLiteral("Input Pembayaran Manual"));
    resize(720, 420);
    auto *layout = new QVBoxLayout(this);
    Grid = new TStringGrid(this);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(ItemBill, Qt::AlignRight | Qt::AlignVCenter);
    Grid->setColAlignment(ItemPaid, Qt::AlignRight | Qt::AlignVCenter);
    // The paid column holds 12 digits; an item takes no more than its bill.
    useNumberEditor(*Grid, ItemPaid,
                    {.maxDigits = 12,
                     .amount = AmountCell{[this](int, int row) -> QString {
                                              // The editor's caption names the item from column 2,
                                              // e.g. "JUMLAH BAYAR SPP".
                                              return QStringLiteral("JUMLAH BAYAR ") + Grid->Cells(2, row);
                                          },
                                          [this](int, int row) { return wholeRupiah(Grid->Cells(ItemBill, row)); }}});
    layout->addWidget(Grid, 1);
    auto *form = new QFormLayout;
    edtTotal = makeEdit(this, "edtTotal");
    edtTotal->setReadOnly(true);
    edtTotal->setAlignment(Qt::AlignRight);
    // Stays 0 until LoadItems calls UpdateTotal.
    edtTotal->setText(QStringLiteral("0"));
    form->addRow(QStringLiteral("Total Bayar"), edtTotal);
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    // The payment date defaults to today.
    edtTanggal->setDate(Now().date());
    form->addRow(QStringLiteral("Tanggal Bayar"), edtTanggal);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    Button1 = makeButton(this, "Button1", QStringLiteral("Simpan Pembayaran"));
    Button2 = makeButton(this, "Button2", QStringLiteral("&Tutup"));
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(Button1, &QPushButton::clicked, this, [this] { SavePayments(); });
    // Each cell edit recomputes the total from the paid column.
    connect(Grid, &TStringGrid::cellEdited, this, [this] { UpdateTotal(); });

    // The items are read while the dialog is being built, so loaded_ is filled before the save
    // button can be pressed.
    guarded([this] { LoadItems(); });
}

void TfrmPembayaranManual::LoadItems()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_keuanganmahasiswabaru_id");
    fill.fields = {{QStringLiteral("fn_jeniskeuangan"), 2}, {QStringLiteral("f_nilaisaldo"), ItemBill},
                   {QStringLiteral("f_jumlahbayar"), ItemPaid}, {QStringLiteral("f_tanggalbayar"), 5}};
    fill.margin = 20;
    Grid->ResetGrid(ItemHeaders);
    // Cleared so that entries from an earlier read cannot outlive the reload that follows a
    // conflicting save.
    loaded_.clear();
    Dataset rows = nativeRows(
        QStringLiteral("  SELECT f_keuanganmahasiswabaru_id,    f_nilaisaldo,  f_tanggalbayar,   f_jumlahbayar, "
                       "fn_jeniskeuangan(f_jeniskeuangan_id), f_statuslunas From t_keuanganmahasiswabaru where "
                       "f_mahasiswabaru_id = :id order by f_jeniskeuangan_id"),
        {{QStringLiteral("id"), applicant_}});
    Grid->Fill(ItemHeaders, rows, fill);
    // What each item held when it was read: the save writes an item only where it differs,
    // and only while the item still holds it.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto field = [&rows](const char *name) { return rows.FieldByName(QString::fromLatin1(name)); };
        // Keyed by item id, so SavePayments finds an item's read values from the id in column 1
        // whatever its row.
        loaded_.insert(int(field("f_keuanganmahasiswabaru_id").asInteger()),
                       {loadedValue(field("f_nilaisaldo")), loadedValue(field("f_jumlahbayar")),
                        loadedValue(field("f_tanggalbayar")), loadedValue(field("f_statuslunas"))});
    }
    // The total starts from the amounts already paid as read.
    UpdateTotal();
}

void TfrmPembayaranManual::UpdateTotal()
{
    qint64 total = 0;
    // Amounts that are not whole numbers count as 0 here, so paid cells "100000", "" and "abc"
    // show a total of 100000; SavePayments is the one that rejects them.
    if (!Grid->IsEmptyList())
        for (int row = 1; row < Grid->RowCount(); ++row)
            total += wholeRupiah(Grid->Cells(ItemPaid, row)).value_or(0);
    edtTotal->setText(QString::number(total));
}

void TfrmPembayaranManual::SavePayments()
{
    // row and name serve only to name the item in messages and in the guard's label.
    struct Item {
        int id;
        qint64 bill;
        qint64 paid;
        int row;
        QString name;
    };
    QList<Item> items;
    qint64 total = 0;
    if (!Grid->IsEmptyList())
        for (int row = 1; row < Grid->RowCount(); ++row) {
            if (Grid->Cells(1, row).isEmpty())
                continue;
            const std::optional<qint64> bill = wholeRupiah(Grid->Cells(ItemBill, row));
            const std::optional<qint64> paid = wholeRupiah(Grid->Cells(ItemPaid, row));
            // The first bad amount ends the save before anything is written; the message quotes
            // the paid cell, or the bill cell when only the bill is bad.
            if (!bill || !paid) {
                ShowMsg(QStringLiteral("Baris %1 (%2) : jumlah \"%3\" bukan bilangan bulat, tidak ada yang disimpan")
                            .arg(row)
                            .arg(Grid->Cells(2, row), !paid ? Grid->Cells(ItemPaid, row) : Grid->Cells(ItemBill, row)),
                        0);
                return;
            }
            items.append({Grid->Cells(1, row).toInt(), *bill, *paid, row, Grid->Cells(2, row)});
            total += *paid;
        }
    // The item date is written as dd/MM/yyyy text, while the applicant's re-registration date goes
    // through sqlDate.
    const QString tanggal = edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy"));
    try {
        NativeTransaction tx;
        // The applicant's lock over his items (fn_kuncitagihanmahasiswabaru) first, as every
        // writer of them takes it; the guards then hold each item to what was read.
        execNative(QStringLiteral("select fn_kuncitagihanmahasiswabaru(:mahasiswabaru_id)"),
                   {{QStringLiteral("mahasiswabaru_id"), applicant_}});
        for (const Item &item : items) {
            // An id missing from loaded_ yields a Loaded of null QVariants, because QHash::value
            // returns a default-constructed value.
            const Loaded loaded = loaded_.value(item.id);
            // An item whose amount was not touched keeps its date; its settled state still
            // follows its amount and bill.
            const bool amountTyped = !sameSqlValue(loaded.paid, item.paid);
            // The label "Baris n (item)" is how this item is named to the operator when its guard
            // fails.
            GuardedUpdate update(QStringLiteral("t_keuanganmahasiswabaru"), QStringLiteral("f_keuanganmahasiswabaru_id"),
                                 item.id, QStringLiteral("Baris %1 (%2)").arg(item.row).arg(item.name));
            // Worked cases: paid changed from 0 to 500000 gets today's date and, against a bill of
            // 500000, status "Y"; changed to 0 it gets an empty date and "T"; left at 400000 it
            // keeps its date and stays "T".
            update.expect(QStringLiteral("f_nilaisaldo"), loaded.bill)
                .change(QStringLiteral("f_jumlahbayar"), loaded.paid, item.paid)
                .change(QStringLiteral("f_tanggalbayar"), loaded.date,
                        amountTyped ? (item.paid >= 1 ? tanggal : QString()) : loaded.date)
                .change(QStringLiteral("f_statuslunas"), loaded.status,
                        item.paid >= item.bill ? QStringLiteral("Y") : QStringLiteral("T"))
                .stampOperator();
            update.run();
        }
        // He re-registered on the day of his first payment: a later save keeps that date, as
        // an item whose amount was not touched keeps its own.
        if (total > 0)
            execNative(QStringLiteral("update t_mahasiswabaru set f_statusdaftarulang = 1, f_tgldaftarulang = case "
                                      "when f_statusdaftarulang = 1 and f_tgldaftarulang is not null then "
                                      "f_tgldaftarulang else :tanggal end where f_mahasiswabaru_id = :mahasiswabaru_id"),
                       {{QStringLiteral("tanggal"), sqlDate(edtTanggal->date())},
                        {QStringLiteral("mahasiswabaru_id"), applicant_}});
        // The items and the applicant's re-registration are committed together or not at all.
        tx.commit();
    } catch (const ChangedMeanwhile &e) {
        // Nothing was written: the operator types again on what the items hold now.
        ShowMsg(e.message(), 0);
        // The dialog stays open on the freshly read items while the opener's list is refreshed as
        // well.
        LoadItems();
        reloadList_();
        return;
    }
    // After a committed save the list is reloaded before the dialog closes.
    reloadList_();
    accept();
}
