/*
 * Builds the window shared by the student ledger screens. It holds a number box with a picker, a
 * name box, an information panel with a photo, and tabs for the bill-line grid and the
 * host-to-host bill and payment grids with their detail grids. The constructor only creates
 * widgets and wires signals, so a subclass must then call buildLayout, which places them and
 * resets every grid to its bare headers. A load runs LoadStudentByNim, then FillLedgerGrid, then
 * FillH2HBills and FillH2HPayments, each gated on the id read back from txtNama. Double-clicks on
 * the parent grids fill the child grids, and any edit of the number clears everything.
 */
#include "finance/ledgerwindow.h"

#include "database/statements.h"
#include "finance/ledgergrid.h"
#include "finance/studentlookup.h"
#include "platform/handlers.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Prepending "No" makes column 0 the running number, so the first field name lands in column 1,
// the key column the detail lookups read.
QStringList withNo(const QStringList &fields)
{
    return QStringList{QStringLiteral("No")} + fields;
}

// Column 1 here is id_record_tagihan, which ShowBillDetail reads from the double-clicked row to
// bind the detail select.
const QStringList BillHeaders = withNo(
    {QStringLiteral("id_record_tagihan"), QStringLiteral("nomor_pembayaran"), QStringLiteral("nama"),
     QStringLiteral("kode_fakultas"), QStringLiteral("nama_fakultas"), QStringLiteral("kode_prodi"),
     QStringLiteral("nama_prodi"), QStringLiteral("kode_periode"), QStringLiteral("nama_periode"),
     QStringLiteral("is_tagihan_aktif"), QStringLiteral("waktu_berlaku"), QStringLiteral("waktu_berakhir"),
     QStringLiteral("strata"), QStringLiteral("angkatan"), QStringLiteral("urutan_antrian"),
     QStringLiteral("total_nilai_tagihan"), QStringLiteral("nomor_induk"), QStringLiteral("pembayaran_atau_voucher"),
     QStringLiteral("voucher_nama"), QStringLiteral("voucher_nama_fakultas"), QStringLiteral("voucher_nama_prodi"),
     QStringLiteral("voucher_nama_periode")});

// Column 1 is id_record_pembayaran, which ShowPaymentDetail uses in its update, and column 2 is
// id_record_tagihan; a subclass picks either through paymentDetailKeyColumn.
const QStringList PaymentHeaders = withNo(
    {QStringLiteral("id_record_pembayaran"), QStringLiteral("id_record_tagihan"), QStringLiteral("waktu_transaksi"),
     QStringLiteral("nomor_pembayaran"), QStringLiteral("kode_unik_transaksi_bank"),
     QStringLiteral("waktu_transaksi_bank"), QStringLiteral("kode_bank"), QStringLiteral("kanal_bayar_bank"),
     QStringLiteral("kode_terminal_bank"), QStringLiteral("total_nilai_pembayaran"),
     QStringLiteral("status_pembayaran"), QStringLiteral("id_record_rekonsiliasi"),
     QStringLiteral("id_record_settlement"), QStringLiteral("billref"), QStringLiteral("metode_pembayaran"),
     QStringLiteral("catatan")});

// Common setup of all four host-to-host grids: whole-row selection, the key column left visible,
// and the ledger alignment with the default check box column.
TStringGrid *makeH2HGrid(QWidget *parent, const QString &name)
{
    auto *g = new TStringGrid(parent, name);
    g->setRowSelect(true);
    g->setIdColumnHidden(false);
    ledger::alignLikeLedger(g);
    return g;
}

} // namespace

// The default detail headers; billDetailHeaders() returns these unless a subclass overrides it.
const QStringList TLedgerWindow::BillDetailHeaders = withNo(
    {QStringLiteral("id_record_detil_tagihan"), QStringLiteral("id_record_tagihan"), QStringLiteral("kode_jenis_biaya"),
     QStringLiteral("label_jenis_biaya"), QStringLiteral("label_jenis_biaya_panjang"), QStringLiteral("nilai_tagihan"),
     QStringLiteral("f_keuangan_id")});

// Stops right after "where" so a subclass appends its own condition; FillH2HBills binds a "nim"
// parameter to whatever billSelect() returns.
const QString TLedgerWindow::BillSelectList = QStringLiteral(
    " SELECT id_record_tagihan, nomor_pembayaran, nama, kode_fakultas, nama_fakultas,    kode_prodi, nama_prodi, "
    "kode_periode, nama_periode, is_tagihan_aktif,            waktu_berlaku, waktu_berakhir, strata, angkatan, "
    "urutan_antrian,                 total_nilai_tagihan, nomor_induk, pembayaran_atau_voucher, voucher_nama,         "
    "voucher_nama_fakultas, voucher_nama_prodi, voucher_nama_periode                from tagihan where  ");

// infoLabels and infoRows are kept because ResetStudentInfo rebuilds the information grid from
// them on every clear; nothing is placed in a layout until buildLayout runs.
TLedgerWindow::TLedgerWindow(QWidget *parent, const char *instance, const QString &caption,
                             const QStringList &infoLabels, int infoRows)
    : QWidget(parent), infoLabels_(infoLabels), infoRows_(infoRows)
{
    // The returned layout must stay a QVBoxLayout, because buildLayout later reaches it through
    // layout() and casts it back.
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    header_ = new QHBoxLayout;
    layout->addLayout(header_);

    edtNIM = makeEdit(this, "edtNIM", 10, true);
    edtNIM->setToolTip(QStringLiteral("Ketik NIM , Tekan Enter Untuk Proses..."));
    highlightWhileFocused(edtNIM);
    btnCariMhs = makeButton(this, "btnCariMhs", QStringLiteral(".."));
    btnCariMhs->setToolTip(QStringLiteral("Fungsi Pencarian NIM Berdasarkan Nama / NIM"));
    txtNama = makeEdit(this, "txtNama");
    txtNama->setReadOnly(true);
    cekInformasi = new QCheckBox(QStringLiteral("Tampil Informasi Mhs"), this);
    cekInformasi->setObjectName(QStringLiteral("cekInformasi"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));

    panelInformasi = new QWidget(this);
    panelInformasi->setObjectName(QStringLiteral("panelInformasi"));
    GridInformasi = new TStringGrid(panelInformasi, QStringLiteral("GridInformasi"));
    GridInformasi->setFixedCols(0);
    GridInformasi->setIdColumnHidden(false);
    GridInformasi->setSortOnClick(false);
    GridInformasi->setColAlignment(1, Qt::AlignLeft);
    GridInformasi->setColAlignment(2, Qt::AlignLeft);
    fotoMhs = new TPhotoBox(panelInformasi);
    fotoMhs->setFixedSize(150, 200);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    Grid->setRowSelect(true);
    ledger::styleLineGrid(Grid);
    GridParentTagihan = makeH2HGrid(this, QStringLiteral("GridParentTagihan"));
    GridChildTagihan = makeH2HGrid(this, QStringLiteral("GridChildTagihan"));
    GridParentBayar = makeH2HGrid(this, QStringLiteral("GridParentBayar"));
    GridChildBayar = makeH2HGrid(this, QStringLiteral("GridChildBayar"));

    // Enter on a number loads it; Enter on nothing opens the picker instead.
    onSignal(edtNIM, &QLineEdit::returnPressed, this, [this] {
        if (edtNIM->text().trimmed().isEmpty())
            btnCariMhs->click();
        else
            LoadStudentByNim();
    });
    // Every edit, even one character typed before Enter, empties the student and every grid, so a
    // later Enter always loads from scratch.
    onSignal(edtNIM, &QLineEdit::textChanged, this, [this] { clearStudent(); });
    // The caller code from member() is narrowed to quint8 for the lookup dialog.
    onSignal(btnCariMhs, &QPushButton::clicked, this,
             [this] { OpenLookupDialog(LookupDialog::Mahasiswa, quint8(member().callerCode)); });
    // The check box only toggles the panel's visibility; buildLayout sets both to checked and
    // visible so they start in step.
    connect(cekInformasi, &QCheckBox::toggled, panelInformasi, &QWidget::setVisible);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    onSignal(GridParentTagihan, &TStringGrid::dblClickRow, this, [this](int row) { ShowBillDetail(row); });
    // ShowPaymentDetail runs its update and fills the detail grid before the subclass hook
    // paymentChosen receives the same row.
    onSignal(GridParentBayar, &TStringGrid::dblClickRow, this, [this](int row) {
        ShowPaymentDetail(row);
        paymentChosen(row);
    });
}

// Called once by the subclass after construction. buttons inserts its widgets between the name
// fields and "&Keluar", and paymentTop adds widgets above the payment splitter.
void TLedgerWindow::buildLayout(const std::function<void(QHBoxLayout *)> &buttons,
                                const std::function<void(QVBoxLayout *)> &paymentTop)
{
    header_->addWidget(new QLabel(QStringLiteral("NIM"), this));
    header_->addWidget(edtNIM);
    header_->addWidget(btnCariMhs);
    header_->addWidget(new QLabel(QStringLiteral("NAMA"), this));
    header_->addWidget(txtNama, 1);
    header_->addWidget(cekInformasi);
    buttons(header_);
    header_->addWidget(btnKeluar);

    // Tab 0 holds the bill-line grid and is the one made current at the end of buildLayout.
    auto *ledgerTab = new QWidget(PageControl1);
    auto *ledgerLayout = new QVBoxLayout(ledgerTab);
    ledgerLayout->addWidget(Grid);
    PageControl1->addTab(ledgerTab, QStringLiteral("Keuangan Mahasiswa"));

    auto *billSplit = new QSplitter(Qt::Vertical, PageControl1);
    billSplit->addWidget(GridParentTagihan);
    billSplit->addWidget(GridChildTagihan);
    PageControl1->addTab(billSplit, QStringLiteral("Tagihan H2H Mandiri"));

    auto *paymentTab = new QWidget(PageControl1);
    auto *paymentLayout = new QVBoxLayout(paymentTab);
    paymentTop(paymentLayout);
    auto *paymentSplit = new QSplitter(Qt::Vertical, paymentTab);
    paymentSplit->addWidget(GridParentBayar);
    paymentSplit->addWidget(GridChildBayar);
    paymentLayout->addWidget(paymentSplit, 1);
    PageControl1->addTab(paymentTab, QStringLiteral("Pembayaran H2H Mandiri"));

    auto *side = new QVBoxLayout(panelInformasi);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(GridInformasi, 1);
    side->addWidget(fotoMhs, 0, Qt::AlignHCenter);
    // The information rows scroll where the window is low; the photo stays in view.
    GridInformasi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The panel width is fixed; sizeInformationGrid then gives the values' column whatever width
    // the captions' column leaves.
    panelInformasi->setFixedWidth(320);

    auto *body = new QHBoxLayout;
    body->addWidget(PageControl1, 1);
    body->addWidget(panelInformasi);
    // The top-level layout from beginWorkingWindow; body takes the remaining height through
    // stretch 1.
    static_cast<QVBoxLayout *>(layout())->addLayout(body, 1);

    // Brings every grid to its headers before first display, the same state clearStudent restores
    // later.
    PrepareLedgerGrid();
    ResetStudentInfo();
    showPlaceholderPhoto(fotoMhs);
    PrepareH2HBillGrid();
    PrepareH2HBillDetailGrid();
    PrepareH2HPaymentGrid();
    PrepareH2HPaymentDetailGrid();
    cekInformasi->setChecked(true);
    panelInformasi->setVisible(true);
    PageControl1->setCurrentIndex(0);
}

// Empty when txtNama holds no loaded student; each fill and detail method tests this before
// querying.
QString TLedgerWindow::studentId() const
{
    return loadedStudentId(txtNama);
}

// Rebuilds the information grid with the header in row 0 and captions in rows 1 to infoRows_-1.
// For example, infoRows 5 with 3 labels gives rows 1 to 3 the labels and row 4 an empty caption;
// labels beyond infoRows_-1 are not shown.
void TLedgerWindow::ResetStudentInfo()
{
    clearLoadedStudent(txtNama);
    GridInformasi->ResetGrid({QStringLiteral("ID"), QStringLiteral("INFORMASI"), QStringLiteral("KETERANGAN")});
    GridInformasi->setRowCount(infoRows_);
    for (int r = 1; r < infoRows_; ++r) {
        GridInformasi->setRowHeight(r, 25);
        GridInformasi->setCell(1, r, r <= infoLabels_.size() ? infoLabels_[r - 1] : QString());
    }
    ledger::sizeInformationGrid(GridInformasi);
    // Tells the subclass that no student is loaded; this runs on every clear and also at the start
    // of each load.
    studentChanged(false);
}

// Same order of resets as the end of buildLayout.
void TLedgerWindow::clearStudent()
{
    ResetStudentInfo();
    PrepareLedgerGrid();
    showPlaceholderPhoto(fotoMhs);
    PrepareH2HBillGrid();
    PrepareH2HBillDetailGrid();
    PrepareH2HPaymentGrid();
    PrepareH2HPaymentDetailGrid();
}

void TLedgerWindow::LoadStudentByNim()
{
    // Both grids are reset first, so a failed lookup leaves the window empty rather than showing
    // the previous student.
    PrepareLedgerGrid();
    ResetStudentInfo();
    StudentLookupControls c;
    c.window = this;
    c.edtNIM = edtNIM;
    c.nameControl = txtNama;
    c.fotoMhs = fotoMhs;
    c.GridInformasi = GridInformasi;
    // Calls the global function of the same name, not this method; when it returns false,
    // studentChanged(true) and every fill are skipped.
    if (!::LoadStudentByNim(member(), c))
        return;
    studentChanged(true);
    FillLedgerGrid();
}

void TLedgerWindow::PrepareLedgerGrid()
{
    ledger::prepare(Grid, ledgerHeaders());
}

// Preparing first means a refill never appends to old lines. The bill-line query binds
// mahasiswa_id to the loaded id, and the H2H fills below check the id themselves.
void TLedgerWindow::FillLedgerGrid()
{
    PrepareLedgerGrid();
    if (!studentId().isEmpty())
        ledger::fill(Grid, ledgerHeaders(),
                     nativeRows(ledgerSelect(), {{QStringLiteral("mahasiswa_id"), studentId()}}));
    FillH2HBills();
    FillH2HPayments();
}

void TLedgerWindow::PrepareH2HBillGrid()
{
    ledger::prepareByFieldNames(GridParentTagihan, BillHeaders);
}

void TLedgerWindow::PrepareH2HBillDetailGrid()
{
    ledger::prepareByFieldNames(GridChildTagihan, billDetailHeaders());
}

void TLedgerWindow::PrepareH2HPaymentGrid()
{
    ledger::prepareByFieldNames(GridParentBayar, PaymentHeaders);
}

void TLedgerWindow::PrepareH2HPaymentDetailGrid()
{
    ledger::prepareByFieldNames(GridChildBayar, paymentDetailHeaders());
}

void TLedgerWindow::FillH2HBills()
{
    PrepareH2HBillGrid();
    if (studentId().isEmpty())
        return;
    // Binds the typed number rather than the loaded id; because any edit clears the student, both
    // refer to the same student here. The two validity stamps show as dates and the total as an
    // amount.
    ledger::fillByFieldNames(GridParentTagihan, BillHeaders,
                             nativeRows(billSelect(), {{QStringLiteral("nim"), edtNIM->text()}}),
                             {QStringLiteral("waktu_berlaku"), QStringLiteral("waktu_berakhir")},
                             {QStringLiteral("total_nilai_tagihan")});
}

void TLedgerWindow::FillH2HPayments()
{
    PrepareH2HPaymentGrid();
    // An empty paymentSelect means the subclass lists no payments, so the grid keeps only its
    // headers.
    if (studentId().isEmpty() || paymentSelect().isEmpty())
        return;
    // The payments stand in the order the bank took them: opening one rewrites its row, and a
    // list read in the table's order would then move it.
    ledger::fillByFieldNames(GridParentBayar, PaymentHeaders,
                             nativeRows(paymentSelect() + QStringLiteral(" order by waktu_transaksi_bank, "
                                                                         "id_record_pembayaran "),
                                        {{QStringLiteral("nim"), edtNIM->text()}}));
}

// Clears the detail grid first so a new double-click never mixes rows; the bill key comes from
// column 1 of the clicked row.
void TLedgerWindow::ShowBillDetail(int row)
{
    PrepareH2HBillDetailGrid();
    if (studentId().isEmpty())
        return;
    ledger::fillByFieldNames(
        GridChildTagihan, billDetailHeaders(),
        nativeRows(billDetailSelect(), {{QStringLiteral("id_record_tagihan"), GridParentTagihan->Cells(1, row)}}));
}

void TLedgerWindow::ShowPaymentDetail(int row)
{
    PrepareH2HPaymentDetailGrid();
    if (studentId().isEmpty())
        return;
    // Column 1 of the payment grid is id_record_pembayaran.
    const QString payment = GridParentBayar->Cells(1, row);
    // The row keeps its values; the database's update processing sees the payment opened.
    // A payment the bank connector holds is waited for a few seconds only, as every
    // statement waits.
    execNative(QStringLiteral(" update pembayaran set status_pembayaran = status_pembayaran where    "
                              "id_record_pembayaran = :id_record_pembayaran"),
               {{QStringLiteral("id_record_pembayaran"), payment}});
    // Key column 1 binds id_record_pembayaran and any other column binds id_record_tagihan; for
    // example, column 2 holds id_record_tagihan in PaymentHeaders.
    const QString key = paymentDetailKeyColumn() == 1 ? QStringLiteral("id_record_pembayaran")
                                                      : QStringLiteral("id_record_tagihan");
    ledger::fillByFieldNames(
        GridChildBayar, paymentDetailHeaders(),
        nativeRows(paymentDetailSelect(), {{key, GridParentBayar->Cells(paymentDetailKeyColumn(), row)}}));
}
