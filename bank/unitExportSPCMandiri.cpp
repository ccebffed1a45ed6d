/*
 * Builds the Bank Mandiri re-registration bill upload list and writes it. TSpcSelection supplies
 * the list query and its parameters, and its combo box supplies the intake year. Browse fills
 * SPCGrid with one bill row per student, each with nine amounts and the payment window read from
 * the two date pickers at that moment. Export saves the grid as a csv named after the intake year
 * and a time stamp, then disables itself until the next Browse.
 */
#include "bank/unitExportSPCMandiri.h"

#include "bank/billfile.h"
#include "bank/spcselection.h"
#include "database/dataset.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/reportpanel.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The nine items of a re-registration bill, with the amount columns they take.
BillValues spcMandiriBill(const Dataset &rows, int r, const QDate &from, const QDate &to)
{
    // The order of the codes matches the amount fields: codes[k] takes f_amount_(k+1), so "SPP" at
    // k = 2 takes f_amount_3 and "KOPMA" at k = 8 takes f_amount_9.
    static const char *const codes[] = {"BKKFM", "BPKP", "SPP", "PRAKTEK", "UPANGKAL", "EMAIL", "PAKAIAN", "KTM", "KOPMA"};
    // Each call looks up the field's index by name in the current dataset, then reads row r of
    // that column as text.
    auto text = [&](const char *field) { return rows.cell(r, rows.fieldIndex(QLatin1String(field))).asString(); };
    BillValues bill;
    bill.key = text("f_billing_no");
    // The name is uppercased, and every ';' in it becomes '.', so no ';' from a name reaches the
    // file.
    bill.text1 = text("f_bill_first_name").toUpper().replace(u';', u'.');
    bill.text2 = text("f_bill_reff_2").toUpper();
    bill.year = text("f_angkatan");
    bill.from = from;
    bill.to = to;
    for (int k = 0; k < 9; ++k)
        bill.items << BillItem{QLatin1String(codes[k]),
                               rows.cell(r, rows.fieldIndex(QStringLiteral("f_amount_") + QString::number(k + 1)))
                                   .asString()};
    return bill;
}

QDateEdit *spcMandiriDate(QWidget *parent, const char *name, const QDate &date)
{
    auto *e = new TDatePicker(parent, QString::fromLatin1(name));
    e->setDate(date);
    return e;
}

} // namespace

TfrmExportSPCMandiri::TfrmExportSPCMandiri(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmExportSPCMandiri", QStringLiteral("Export SPC --> MANDIRI"));
    // Intake::From with the label "MULAI ANGKATAN" makes the selection cover intake years from the
    // chosen one on.
    selection = std::make_unique<TSpcSelection>(this, layout, QStringLiteral("MULAI ANGKATAN"), TSpcSelection::Intake::From);

    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto *window = new QGroupBox(QStringLiteral("BATAS PEMBAYARAN"), this);
    auto *wl = new QFormLayout(window);
    const QDate today = Now().date();
    edtAwal = spcMandiriDate(window, "edtAwal", today);
    // The payment window opens today and closes fourteen days later unless the operator changes
    // it.
    edtAkhir = spcMandiriDate(window, "edtAkhir", today.addDays(14));
    wl->addRow(QStringLiteral("AWAL"), edtAwal);
    wl->addRow(QStringLiteral("AKHIR"), edtAkhir);
    row->addWidget(window);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("Export Data Tagihan SPC"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("Cari"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    for (QPushButton *b : {btnBrowse, btnExport, btnCari, btnKeluar})
        row->addWidget(b);
    row->addStretch();

    SPCGrid = new TStringGrid(this, QStringLiteral("SPCGrid"));
    layout->addWidget(SPCGrid, 1);
    // The grid is reset here so the bill file headers show before the first Browse.
    ResetBillFileGrid(SPCGrid);

    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(btnCari, &QPushButton::clicked, SPCGrid, &TStringGrid::ShowFindDialog);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

TfrmExportSPCMandiri::~TfrmExportSPCMandiri() = default;

void TfrmExportSPCMandiri::btnBrowseClick()
{
    WaitCursor wait;
    // The grid is cleared first, so a shorter new list leaves no rows from the previous one.
    ResetBillFileGrid(SPCGrid);
    const Dataset rows = nativeRows(selection->listSql(), selection->params());
    SPCGrid->BeginUpdate();
    for (int r = 0; r < rows.RecordCount(); ++r)
        putBillRow(SPCGrid, r + 1, billFields(spcMandiriBill(rows, r, edtAwal->date(), edtAkhir->date())));
    SPCGrid->EndUpdate();
    SPCGrid->AutoSizeColumns(10);
    // A new list may be written again.
    btnExport->setEnabled(true);
}

QString TfrmExportSPCMandiri::btnExportClick()
{
    // The name joins the prefix, the intake combo's text, '_', billTimeStamp() and ".csv", for
    // example "IKW_CAMARU_HERREGISTRASU_BANKMANDIRI_Y_S.csv" for intake text Y and stamp S.
    const QString path =
        SaveBillUploadFile(SPCGrid, QStringLiteral("IKW_CAMARU_HERREGISTRASU_BANKMANDIRI_") +
                                        selection->cmbAngkatan->currentText() + u'_' + billTimeStamp() +
                                        QStringLiteral(".csv"));
    // Disabling the button stops the same list from being written twice; only btnBrowseClick
    // enables it again.
    btnExport->setEnabled(false);
    return path;
}
