/*
 * Creates and exports Bank Mandiri billing numbers for registration forms. The constructor lays
 * out the admission header, the form count (default 30000), a read-only record count,
 * instructions, four buttons and the grid. Create checks the count, asks, and runs
 * fn_export_data_bankmandiri. Browse and Refresh show the view's total and its first 100 rows.
 * Export splits the view into chunks of kBillsPerFile ordered by f_1. While the grid shows one
 * chunk, a BillFileQueue writes that chunk to a numbered CSV, and the read of the next chunk is
 * already under way.
 */
#include "bank/unitExportFormulirbankMandiri.h"

#include "bank/billfile.h"
#include "bank/billwindow.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/columnchecks.h"
#include "platform/handlers.h"
#include "platform/linefile.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The view's columns f_1 to f_57 into grid columns 1 to 57.
GridFill exportMandiriFill()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_1");
    for (int c = 2; c <= kBillFieldCount; ++c)
        fill.fields.append({QStringLiteral("f_") + QString::number(c), c});
    // Column 1 is filled from the id field f_1, and the loop fills columns 2 up to
    // kBillFieldCount.
    fill.margin = 10;
    return fill;
}

} // namespace

TfrmExportBankMandiri::TfrmExportBankMandiri(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout =
        beginWorkingWindow(this, "frmExportBankMandiri", QStringLiteral("Setup Export Data Bank Mandiri"));
    Header = new TAdmissionHeader(this);
    Header->setYear(AdmissionYear());
    layout->addWidget(Header);

    auto *top = new QHBoxLayout;
    layout->addLayout(top);
    auto *form = new QFormLayout;
    top->addLayout(form);
    edtFormulir = addEdit(form, this, "edtFormulir", QStringLiteral("Total Formulir per Pilihan"));
    // The default is 30000 forms per choice, and the operator may change it before Create.
    edtFormulir->setText(QStringLiteral("30000"));
    edtRecord = addEdit(form, this, "edtRecord", QStringLiteral("Jumlah Record"));
    edtRecord->setReadOnly(true);
    edtRecord->setText(QStringLiteral("0"));
    auto *hint = new QLabel(QStringLiteral("PETUNJUK :\n"
                                           "1. Proses ini cukup lama, bisa memakan waktu satu jam lebih, gunakan saat "
                                           "jam malam saja\n"
                                           "2. Tekan Tombol Create No Billing Untuk Membuat Data Baru\n"
                                           "3. Tekan Browse utk melihat data sample sebanyak 100 bh dari hasil Create "
                                           "Billing\n"
                                           "4. Tekan Tombol Export utk Menyimpan Hasil dalam Format CSV"),
                            this);
    hint->setObjectName(QStringLiteral("lblPetunjuk"));
    top->addWidget(hint);
    top->addStretch();

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("Export Data CSV"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnCreate = makeButton(this, "btnCreate", QStringLiteral("Create No Billing Formulir"));
    for (QPushButton *b : {btnBrowse, btnExport, btnTutup, btnCreate})
        buttons->addWidget(b);
    buttons->addStretch();

    Grid = new TStringGrid(this);
    Grid->setSortOnClick(true);
    layout->addWidget(Grid, 1);
    ResetBillFileGrid(Grid);

    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(btnCreate, &QPushButton::clicked, this, [this] { CreateBillingNumbers(); });
    onSignal(btnExport, &QPushButton::clicked, this, [this] {
        // The message appears after every export, including one that wrote no file. The returned
        // file list is not used here.
        ExportAll();
        ShowMsg(QStringLiteral("data telah berhasil di export"), 1);
    });
}

int TfrmExportBankMandiri::fileCount(qint64 bills)
{
    // Rounds up by integer division. For example, 25,001 bills give (25001 + 9999) / 10000 = 3
    // files, and zero or a negative count gives 0.
    return bills <= 0 ? 0 : int((bills + kBillsPerFile - 1) / kBillsPerFile);
}

QString TfrmExportBankMandiri::chunkQuery(int k)
{
    // The offset is computed in 64 bits, so k = 3 gives OFFSET 20000. ORDER BY f_1 gives each
    // chunk's query the same order to count through.
    return QStringLiteral("SELECT * FROM  web_export_mandiri ORDER BY f_1 LIMIT 10000 OFFSET ") +
           QString::number(qint64(k - 1) * kBillsPerFile);
}

qint64 TfrmExportBankMandiri::billCount() const
{
    return nativeValue(QStringLiteral("select count(*) as jumlah from web_export_mandiri")).toLongLong();
}

void TfrmExportBankMandiri::CreateBillingNumbers()
{
    // A count that is not a whole number stops here, before any question is asked.
    if (!checkWholeNumber(edtFormulir))
        return;
    if (Confirm(QStringLiteral("Sistem akan membuat daftar formulir baru sejumlah = ") + edtFormulir->text() +
                QStringLiteral("?"))) {
        WaitCursor wait;
        execNative(QStringLiteral("select fn_export_data_bankmandiri(:formulir)"),
                   {{QStringLiteral("formulir"), edtFormulir->text().trimmed()}});
    }
    // Refresh runs whether the operator confirmed or declined, so the record count always shows
    // the view's present state.
    Refresh();
}

void TfrmExportBankMandiri::Browse()
{
    // The idle lock would interrupt a long look at the sample; it comes back when the
    // window closes.
    suspendIdleLockWhileOpen(this);
    Refresh();
}

void TfrmExportBankMandiri::Refresh()
{
    ResetBillFileGrid(Grid);
    // The count covers the whole view, while the grid shows only 100 rows, taken in first-column
    // order.
    edtRecord->setText(FormatAmount(billCount()));
    const Dataset rows = nativeRows(QStringLiteral("select * from web_export_mandiri  order by 1 limit 100 "));
    Grid->Fill(billGridHeaders(), rows, exportMandiriFill());
}

QStringList TfrmExportBankMandiri::ExportAll()
{
    // The cohort is used only in the file names, through fileNamePart.
    const QString cohort = Header->year();
    const int files = fileCount(billCount());
    QStringList written;
    // Each file is written from the rows the grid shows, on a thread of its own while the
    // grid is filled and the next chunk is read: the same bytes as the grid's, the write no
    // longer in line after the query. The next chunk's query goes before the grid is
    // filled, so the server walks up to its offset meanwhile.
    BillFileQueue queue;
    std::optional<NativeRowsAhead> next;
    // With zero files, no query starts and the loop is skipped. finish still runs, and an empty
    // list is returned.
    if (files > 0)
        next.emplace(chunkQuery(1));
    for (int k = 1; k <= files; ++k) {
        showPending();
        ResetBillFileGrid(Grid);
        // Each chunk's rows are taken from the pending read, which is released before the next one
        // starts, so at most one read runs ahead.
        const Dataset rows = next->rows();
        next.reset();
        // Files are numbered from 1, so the second chunk becomes ..._2.csv, and its name joins the
        // returned list in order.
        written << queue.add(rows, QStringLiteral("IKW_EXPORT_FORMULIR_CAMARU_BANKMANDIRI_") + fileNamePart(cohort) +
                                       u'_' + QString::number(k) + QStringLiteral(".csv"));
        // The last chunk starts no further query.
        if (k < files)
            next.emplace(chunkQuery(k + 1));
        Grid->Fill(billGridHeaders(), rows, exportMandiriFill());
        showPending();
    }
    queue.finish();
    return written;
}
