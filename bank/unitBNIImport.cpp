/*
 * Imports BNI result files and validates their payments. The constructor adds the import and
 * process buttons, puts a label above the grid and hands the layout and grid to a
 * TResultFileImport, which reads the chosen file. Rows whose PROCEED column holds 1 show green.
 * The list reads v_spc_import for the department, programme, year and semester. Import sends the
 * file to fn_spc_import and then reloads the list. Processing runs fn_registrasi_mahasiswa_spc
 * after confirmation and then lists the BNI overpayments.
 */
#include "bank/unitBNIImport.h"

#include "bank/resultimport.h"
#include "bank/spcselection.h"
#include "platform/handlers.h"
#include "platform/resultlines.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBNIImport::TfrmBNIImport(QWidget *parent)
    : TSpcBniWindow(parent, "frmBNIImport", QStringLiteral("Import Data Tagihan Mahasiswa <-- BNI"))
{
    btnExport = makeButton(this, "btnExport", QStringLiteral("Import Data Tagihan SPC"));
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Proses Pembayaran"));
    for (QPushButton *b : {btnExport, btnProses, btnKeluar})
        buttons_->addWidget(b);
    buttons_->addStretch();

    lblKeterangan = new QLabel(QStringLiteral("Record transaksi berubah menjadi bila sudah di proses ...."), this);
    lblKeterangan->setObjectName(QStringLiteral("lblKeterangan"));
    // The label is inserted at the grid's current index, which places it directly above the grid.
    layout_->insertWidget(layout_->indexOf(Grid), lblKeterangan);
    import = new TResultFileImport(this, layout_, Grid);

    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    // Columns 10 to 20 hold the total and the ten amounts and align right.
    for (int c = 10; c <= 20; ++c)
        Grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // A result already registered shows green in its data cells.
    Grid->setColorHook([this](int col, int row, const QString &) {
        // Column 0 never colours. Every other cell of a row turns green when column 29, PROCEED,
        // trimmed, equals "1", and an empty QColor is returned for all other rows.
        return col > 0 && Grid->Cells(kProceedColumn, row).trimmed() == u"1" ? QColor(Qt::green) : QColor();
    });
    Grid->setCopyOnClick(true);

    header->fill();
    emptyList(listHeaders());
    // Only department and programme changes empty the list, and a programme change refills the
    // semester choices first.
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { emptyList(listHeaders()); });
    onSignal(header, &TPeriodHeader::programmeChanged, this, [this] {
        header->refillSemester();
        emptyList(listHeaders());
    });
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
}

TfrmBNIImport::~TfrmBNIImport()
{
    // The importer created with new in the constructor is deleted here.
    delete import;
}

QStringList TfrmBNIImport::listHeaders()
{
    QStringList h{QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("BILLING NO"),
                  QStringLiteral("PAYEE_ID "), QStringLiteral("BILL_FIRST_NAME")};
    for (int k = 1; k <= 5; ++k)
        h << QStringLiteral("BILL_REF_") + QString::number(k);
    h << QStringLiteral("AMOUNT_TOTAL") << spcAmountHeaders();
    h << QStringLiteral("STATUS PAYMENT") << QStringLiteral("KETERANGAN") << QStringLiteral("PAID DATE")
      << QStringLiteral("JURNAL NUMBER") << QStringLiteral("PAYMENT CHANNEL") << QStringLiteral("BRANCH ID")
      << QStringLiteral("PAYMENT METHOD") << QStringLiteral("DEBET ACCOUNT") << QStringLiteral("PROCEED");
    return h;
}

// Grid columns run as follows: billing number 2, payee 3, name 4, references 5 to 9, total 10,
// amounts 11 to 20, and the nine tail fields from 21. f_proceed, ninth in the tail, lands at 8 +
// 21 = 29, which is kProceedColumn.
void TfrmBNIImport::LoadSpcResults()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields << FieldColumn{QStringLiteral("f_billing_no"), 2} << FieldColumn{QStringLiteral("f_payee_id"), 3}
                << FieldColumn{QStringLiteral("f_name"), 4};
    for (int k = 1; k <= 5; ++k)
        fill.fields << FieldColumn{QStringLiteral("f_bill_reff_") + QString::number(k), k + 4};
    fill.fields << FieldColumn{QStringLiteral("f_amount_total"), 10};
    for (int k = 1; k <= 10; ++k)
        fill.fields << FieldColumn{QStringLiteral("f_amount_") + QString::number(k), k + 10};
    const QStringList tail{QStringLiteral("f_status_payment"), QStringLiteral("f_keterangan"),
                           QStringLiteral("f_paid_date"),      QStringLiteral("f_bancs_jurnal_number"),
                           QStringLiteral("f_payment_channel"), QStringLiteral("f_branch_id"),
                           QStringLiteral("f_payment_method"), QStringLiteral("f_debet_account"),
                           QStringLiteral("f_proceed")};
    for (int k = 0; k < tail.size(); ++k)
        fill.fields << FieldColumn{tail[k], k + 21};
    fill.margin = 20;
    formatSpcAmounts(fill, 10, 20);
    // The filter uses year and semester only, so results from every lecture period of that
    // semester appear together.
    loadList(listHeaders(),
             QStringLiteral("select * from v_spc_import   where  f_jurusan_id = :jurusan_id  and f_progdi_id = "
                            ":progdi_id and (f_thakad, f_semester) = (:thakad, :semester) order by f_angkatan, "
                            "f_payee_id "),
             {QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"), QStringLiteral("thakad"),
              QStringLiteral("semester")},
             fill);
}

bool TfrmBNIImport::btnExportClick()
{
    // When importChosenFile returns false, the list is left unchanged. Each line must be
    // kBniResultLineWidth wide.
    if (!import->importChosenFile(QStringLiteral("select fn_spc_import(:data)"), kBniResultLineWidth))
        return false;
    LoadSpcResults();
    return true;
}

void TfrmBNIImport::btnProsesClick()
{
    // Overpayments are listed only when confirmAndRun returns a result.
    if (confirmAndRun(QStringLiteral(" - PROSES INI AKAN MELAKUKAN VALIDASI PEMBAYARAN DARI SPC BNI ?"),
                      QStringLiteral("select fn_registrasi_mahasiswa_spc()"), {}))
        showOverpayments(this, QStringLiteral("BNI"));
}
