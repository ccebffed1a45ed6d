/*
 * Builds the host-to-host payment report window. A date range and a filter entry narrow the
 * payment table; the matching rows fill the grid and are saved to a local dataset file that the
 * print job names again. Browse checks the range and reloads the grid, and the button handler then
 * lists the range's refundable payments grouped by reason. Cetak always runs Browse first, so what
 * is printed is the rows just loaded into cdsClient. The chosen filter entry appends the same SQL
 * condition to both the payment query and the refund query, and the connection label is set only
 * once, when the window is built.
 */
#include "bank/unitLaporanRealtimeH2H.h"

#include "bank/paymentwindow.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "platform/widgets.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Payment column names in grid order. paymentHeaders puts each name at its index plus one, after
// "No", and LoadH2HPaymentReport maps the later names to those same positions.
const char *const kPaymentColumns[] = {
    "id_record_pembayaran", "id_record_tagihan", "waktu_transaksi",   "nomor_pembayaran",  "kode_unik_transaksi_bank",
    "waktu_transaksi_bank", "kode_bank",         "kanal_bayar_bank",  "kode_terminal_bank", "total_nilai_pembayaran",
    "status_pembayaran",    "id_record_rekonsiliasi", "id_record_settlement", "billref",   "metode_pembayaran",
    "catatan",              "key_val_1",         "key_val_2",         "key_val_3",         "key_val_4",
    "key_val_5"};

// There are 21 column names, so the header list holds 22 entries and header index i + 1 names
// kPaymentColumns[i].
QStringList paymentHeaders()
{
    QStringList h{QStringLiteral("No")};
    for (const char *c : kPaymentColumns)
        h << QString::fromLatin1(c);
    return h;
}

// A date as the printed range shows it.
QString h2hDate(const QDateEdit *edit)
{
    return edit->date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Filter entries and the condition each adds.
const std::pair<const char *, const char *> kFilters[] = {
    {"Seluruhnya", ""},
    {"Pembayaran Mahasiswa", "and length(nomor_pembayaran) >= 10 "},
    {"JSP", "and substr(id_record_tagihan,1,3) = 'JSP' "},
};

} // namespace

TfrmLaporanRealtimeH2HMandiri::TfrmLaporanRealtimeH2HMandiri(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmLaporanRealtimeH2HMandiri",
                                             QStringLiteral("Laporan Pembayaran Host2Host Mandiri"));
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    edtTanggal1 = makeBankDateEdit(this, "edtTanggal1", Now().date());
    edtTanggal2 = makeBankDateEdit(this, "edtTanggal2", Now().date());
    row->addWidget(new QLabel(QStringLiteral("Tanggal Pembayaran"), this));
    row->addWidget(edtTanggal1);
    row->addWidget(new QLabel(QStringLiteral("s/d"), this));
    row->addWidget(edtTanggal2);
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    // The entries are added in kFilters order, so the combo's current index is also the kFilters
    // index that filterText reads. Each non-empty condition begins with "and " and ends with a
    // space, so it can be appended straight after the date condition.
    for (const auto &f : kFilters)
        cmbFilter->addItem(QString::fromLatin1(f.first));
    row->addWidget(new QLabel(QStringLiteral("Filter"), this));
    row->addWidget(cmbFilter);
    row->addWidget(new QLabel(QStringLiteral("STATUS KONEKSI"), this));
    edtMandiri = new QLabel(this);
    edtMandiri->setObjectName(QStringLiteral("edtMandiri"));
    row->addWidget(edtMandiri);
    row->addStretch();

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("Cari"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    for (QPushButton *b : {btnBrowse, btnCetak, btnCari, btnKeluar})
        buttons->addWidget(b);
    buttons->addStretch();

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setDefaultRowHeight(25);
    // Every column from 2 through 21 is centred except column 3, which is then set to left
    // alignment on its own.
    for (int c = 2; c < paymentHeaders().size(); ++c)
        if (c != 3)
            Grid->setColAlignment(c, Qt::AlignCenter);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(paymentHeaders());
    layout->addWidget(Grid, 1);

    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Refunds are listed only when Browse accepted the range and has already reloaded the grid.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] {
        if (Browse())
            ShowRefunds();
    });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { Cetak(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    // The connector status is read once here; nothing in this window refreshes the label later.
    guarded([this] { CheckConnectorStatus(); });
}

// Counts the database sessions opened under the connector's user name. A count above zero shows
// CONNECTED in green, and zero shows DISCONNECT in red; for example, 2 sessions gives CONNECTED.
// An empty result leaves the label as it was.
void TfrmLaporanRealtimeH2HMandiri::CheckConnectorStatus()
{
    const Dataset row =
        readNativeRow(QStringLiteral("select count(*) as koneksi from pg_stat_activity where usename = 'artajasa'"));
    if (row.IsEmpty())
        return;
    const bool connected = row.FieldByName(QStringLiteral("koneksi")).asInteger() > 0;
    edtMandiri->setText(connected ? QStringLiteral("CONNECTED") : QStringLiteral("DISCONNECT"));
    setTextColour(edtMandiri, connected ? QColor(Qt::green) : QColor(Qt::red));
}

QString TfrmLaporanRealtimeH2HMandiri::filterText() const
{
    const int i = cmbFilter->currentIndex();
    // An index outside kFilters, such as -1 when nothing is selected, gives an empty condition,
    // which narrows nothing, just like the first entry.
    return i >= 0 && i < int(std::size(kFilters)) ? QString::fromLatin1(kFilters[i].second) : QString();
}

bool TfrmLaporanRealtimeH2HMandiri::Browse()
{
    // Only a start date after the end date is rejected. Equal dates are allowed and give one day's
    // payments, because the "between" on date(waktu_transaksi) includes both ends.
    if (edtTanggal1->date() > edtTanggal2->date()) {
        ShowMsg(QStringLiteral("Tanggal Range Tidak Valid"), 0);
        return false;
    }
    LoadH2HPaymentReport();
    return true;
}

void TfrmLaporanRealtimeH2HMandiri::LoadH2HPaymentReport()
{
    // The grid is reset first, so an empty result leaves only the headers.
    Grid->ResetGrid(paymentHeaders());
    // The filter condition is placed between the date condition and "order by". tgbayar and the
    // fn_informasi_nomorpembayaran column are not put into the grid, but they stay in cdsClient
    // and in the saved file.
    const QString sql =
        QStringLiteral(
            " SELECT id_record_pembayaran, id_record_tagihan, waktu_transaksi, nomor_pembayaran,  "
            "kode_unik_transaksi_bank, waktu_transaksi_bank, kode_bank, kanal_bayar_bank,        kode_terminal_bank, "
            "total_nilai_pembayaran, status_pembayaran,                      id_record_rekonsiliasi, "
            "id_record_settlement, billref, metode_pembayaran,           catatan, key_val_1, key_val_2, key_val_3, "
            "key_val_4, key_val_5,                      to_char(waktu_transaksi, 'DD/MM/YYYY') as tgbayar, "
            "fn_informasi_nomorpembayaran(id_record_pembayaran)     FROM pembayaran                                 "
            "                                   WHERE date(waktu_transaksi) between :tanggal1 "
            "and :tanggal2  ") +
        filterText() + QStringLiteral("  order by id_record_pembayaran ");
    cdsClient = nativeRows(sql, {{QStringLiteral("tanggal1"), sqlDate(edtTanggal1->date())},
                                 {QStringLiteral("tanggal2"), sqlDate(edtTanggal2->date())}});
    // The file name must match job.cdsFile in Cetak.
    cdsClient.SaveToFile(QDir(PathCds).filePath(QStringLiteral("laporanh2h.cds")));
    GridFill fill;
    fill.idField = QStringLiteral("id_record_pembayaran");
    // The loop starts at 1 because index 0 is the idField. Each name c lands in grid column c + 1,
    // in step with paymentHeaders; for example, id_record_tagihan at index 1 goes to column 2.
    for (int c = 1; c < int(std::size(kPaymentColumns)); ++c)
        fill.fields.append({QString::fromLatin1(kPaymentColumns[c]), c + 1});
    fill.margin = 20;
    Grid->Fill(paymentHeaders(), cdsClient, fill);
}

void TfrmLaporanRealtimeH2HMandiri::ShowRefunds()
{
    // The view v_h2h_kelebihanbayar is read with the same range and the same filter text. Any
    // column a filter names must therefore exist in this view as well.
    const QString sql =
        QStringLiteral("select id_record_tagihan, nomor_pembayaran, nama, f_nominal, f_keterangan, kode_unik_transaksi_bank,"
                       " to_char(waktu_transaksi, 'DD/MM/YYYY') as tanggal from v_h2h_kelebihanbayar"
                       " where date(waktu_transaksi) between :tanggal1 and :tanggal2 ") +
        filterText() + QStringLiteral(" order by id_record_pembayaran");
    const Dataset rows = nativeRows(sql, {{QStringLiteral("tanggal1"), sqlDate(edtTanggal1->date())},
                                          {QStringLiteral("tanggal2"), sqlDate(edtTanggal2->date())}});
    const QStringList lines =
        memoLines(rows, {QStringLiteral("id_record_tagihan"), QStringLiteral("nomor_pembayaran"), QStringLiteral("nama"),
                         QStringLiteral("f_nominal"), QStringLiteral("f_keterangan"),
                         QStringLiteral("kode_unik_transaksi_bank"), QStringLiteral("tanggal")});
    // memoLines gives one line per row, so an empty result means no window opens.
    if (lines.isEmpty())
        return;
    // Each payment stands under its own reason, the reasons in the order of their first
    // payment.
    QStringList reasons;
    QList<QStringList> linesOf;
    // The loop relies on line r having come from row r of rows. For example, rows with reasons A,
    // B, A give section A holding rows 1 and 3, then section B holding row 2.
    const int reason = rows.fieldIndex(QStringLiteral("f_keterangan"));
    for (int r = 0; r < lines.size(); ++r) {
        const QString why = rows.cell(r, reason).asString();
        qsizetype at = reasons.indexOf(why);
        if (at < 0) {
            reasons << why;
            linesOf << QStringList();
            at = reasons.size() - 1;
        }
        linesOf[at] << lines[r];
    }
    // The window deletes itself when closed, and it is shown without blocking the report window.
    auto *memo = new TfrmMessage(this);
    memo->setAttribute(Qt::WA_DeleteOnClose);
    for (qsizetype i = 0; i < reasons.size(); ++i)
        memo->addSection(QStringLiteral("PEMBAYARAN HOST2HOST UNTUK DIKEMBALIKAN: ") + reasons[i],
                         QStringLiteral("ID TAGIHAN | NOMOR PEMBAYARAN | NAMA | NOMINAL | KETERANGAN | TRANSAKSI BANK | "
                                        "TANGGAL"),
                         linesOf[i]);
    memo->show();
}

bool TfrmLaporanRealtimeH2HMandiri::Cetak()
{
    // An invalid range returns false before any print job is built.
    if (!Browse())
        return false;
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptPenerimaanH2H.frf");
    job.cdsFile = QStringLiteral("laporanh2h.cds");
    // cdsClient is passed by address, so the job reads the rows Browse has just loaded.
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    // "range" is the two dates in dd/MM/yyyy joined by " s/d ", and "filter" is the visible text
    // of the chosen entry. Both are quoted.
    job.variables = {
        {QStringLiteral("range"), QuotedStr(h2hDate(edtTanggal1) + QStringLiteral(" s/d ") + h2hDate(edtTanggal2))},
        {QStringLiteral("filter"), QuotedStr(cmbFilter->currentText())}};
    // The output kind and the export path come from the members; the default output is Preview.
    job.output = printOutput;
    job.exportPath = printPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
