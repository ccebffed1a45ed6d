/*
 * Imports Bank Mandiri re-registration result files and posts them. TResultFileImport sends a
 * chosen file line by line to the database. Browse lists the recorded lines of one payment date.
 * The registration run posts them for the period chosen in the two combo boxes, then lists again
 * and shows the overpayments for that same period. The grid columns follow listHeaders(): NO, ID,
 * TANGGAL, NIM, NOMINAL, STATUS, TEXT.
 */
#include "bank/unitImportHerRegistrasiMandiri.h"

#include "bank/resultimport.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/reportpanel.h"
#include "platform/resultlines.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmImportTransaksiMandiri::TfrmImportTransaksiMandiri(QWidget *parent) : QWidget(parent)
{
    // Image1 is passed by address so beginWorkingWindow can set the label it creates.
    QVBoxLayout *layout = beginWorkingWindow(this, "frmImportTransaksiMandiri",
                                             QStringLiteral("Import Her Registrasi via Bank Mandiri"), &Image1);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto *form = new QFormLayout;
    row->addLayout(form);
    edtTglBayar = new TDatePicker(this, QStringLiteral("edtTglBayar"));
    edtTglBayar->setDate(Now().date());
    form->addRow(QStringLiteral("Tanggal Bayar"), edtTglBayar);
    auto *period = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *pl = new QFormLayout(period);
    cmbThakad = new QComboBox(period);
    cmbThakad->setObjectName(QStringLiteral("cmbThakad"));
    cmbSemester = new QComboBox(period);
    cmbSemester->setObjectName(QStringLiteral("cmbSemester"));
    pl->addRow(QStringLiteral("Tahun Vevuzova"), cmbThakad);
    pl->addRow(QStringLiteral("Semester"), cmbSemester);
    row->addWidget(period);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnImport = makeButton(this, "btnImport", QStringLiteral("Import File CSV Bank Mandiri"));
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Proses Pembayaran"));
    for (QPushButton *b : {btnBrowse, btnTutup, btnImport, btnProses})
        row->addWidget(b);
    row->addStretch();

    Grid = new TStringGrid(this);
    // Column 6 holds the bank's text line and is left-aligned.
    Grid->setColAlignment(6, Qt::AlignLeft | Qt::AlignVCenter);
    // A payment not yet registered shows yellow.
    Grid->setColorHook([this](int, int row, const QString &) {
        // The hook ignores the column and checks STATUS (column 5) of the row, so every cell of an
        // unprocessed row turns yellow. Any other status gets the default colour.
        return Grid->Cells(5, row) == u"T" ? QColor(Qt::yellow) : QColor();
    });
    layout->addWidget(Grid, 1);
    import = new TResultFileImport(this, layout, Grid);

    FillThakadCombo(cmbThakad);
    FillSemesterCombo(cmbSemester);
    // The headers are set at construction, so the grid shows its columns before the first Browse.
    Grid->ResetGrid(listHeaders());

    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    onSignal(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { btnProsesClick(); });
}

TfrmImportTransaksiMandiri::~TfrmImportTransaksiMandiri()
{
    delete import;
}

QStringList TfrmImportTransaksiMandiri::listHeaders()
{
    return {QStringLiteral("NO"),  QStringLiteral("ID"),      QStringLiteral("TANGGAL"), QStringLiteral("NIM"),
            QStringLiteral("NOMINAL"), QStringLiteral("STATUS"), QStringLiteral("TEXT")};
}

void TfrmImportTransaksiMandiri::btnBrowseClick()
{
    WaitCursor wait;
    GridFill fill;
    fill.idField = QStringLiteral("f_id");
    // The numbers are grid columns: date 2, student number 3, amount 4, status 5, text 6, matching
    // listHeaders().
    fill.fields = {{QStringLiteral("f_tanggal"), 2},       {QStringLiteral("f_nim"), 3},
                   {QStringLiteral("f_nominal"), 4},       {QStringLiteral("f_statusproses"), 5},
                   {QStringLiteral("f_text"), 6}};
    // Only lines whose f_nim is exactly ten characters are listed, sorted by student number. The
    // date is bound as dd/MM/yyyy text.
    fillNative(Grid, listHeaders(),
               QStringLiteral("  SELECT f_id, f_text, f_statusproses, f_nim, f_tanggal, f_nominal  FROM "
                              "t_bankmandiri_import_csv_herregistrasi WHERE f_tanggal = :tanggal and "
                              "length(f_nim) = 10    order by f_nim "),
               {{QStringLiteral("tanggal"), edtTglBayar->date().toString(QStringLiteral("dd/MM/yyyy"))}}, fill);
}

bool TfrmImportTransaksiMandiri::btnImportClick()
{
    // If the import fails, the method returns false without relisting. After a successful import,
    // the chosen payment date is listed again.
    if (!import->importChosenFile(QStringLiteral("select fn_spc_mandiri_herregistrasi_import(:data)"),
                                  kMandiriResultLineWidth))
        return false;
    btnBrowseClick();
    return true;
}

void TfrmImportTransaksiMandiri::btnProsesClick()
{
    if (!Confirm(QStringLiteral("   PERHATIAN !!! \r\n - PROSES INI AKAN MELAKUKAN VALIDASI PEMBAYARAN HER "
                                "REGISTRASI DARI BANK MANDIRI ?")))
        return;
    // The semester combo's index is zero-based, so the first entry is semester 1; the query casts
    // it with cint2.
    const StatementParams period = {{QStringLiteral("thakad"), cmbThakad->currentText()},
                                    {QStringLiteral("semester"), cmbSemester->currentIndex() + 1}};
    {
        // The wait cursor is scoped to the registration call, so it is gone before the list is
        // refreshed and the overpayments are shown.
        WaitCursor wait;
        execNative(QStringLiteral("select fn_registrasi_mahasiswa_bankmandiri(:thakad, cint2(:semester))"), period);
    }
    // Listing again first shows the statuses the run changed. The overpayment list is then built
    // from the same period parameters.
    btnBrowseClick();
    showOverpayments(this, QStringLiteral("MANDIRI"), period);
}
