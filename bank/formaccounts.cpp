/*
 * Drives the form-buyer account windows from a FormAccountTrack table. The generator lists the
 * accounts of the chosen year into its grid, and also filters by track unless byYearOnly is set.
 * After a confirmation it runs the table's generation statement, and it opens the export child
 * modally. The child reads the same year, track and payment dates from its opener. It turns each
 * account row into a bill with a single TOTAL item and writes the rows into the bill file grid.
 * The three tables are function-local statics, so the reference each generator keeps in track_
 * stays valid.
 */
#include "bank/formaccounts.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/linefile.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the named field of the dataset's current row as text.
QString rowText(const Dataset &row, const char *field)
{
    return row.FieldByName(QString::fromLatin1(field)).asString();
}

} // namespace

TFormAccountGenerator::TFormAccountGenerator(const FormAccountTrack &track, QWidget *parent)
    : QWidget(parent), track_(track)
{
    QVBoxLayout *layout = beginWorkingWindow(this, track.instance, track.caption);
    BillWindowTop top = addBillWindowTop(this, layout, 14, QStringLiteral("&Export Tagihan"));
    Header = top.Header;
    cmbAngkatan = top.cmbAngkatan;
    paymentWindow = top.payment;
    btnExport = top.btnPayment;
    cmbJalurmasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurmasuk"));
    FillColumnCombo(cmbJalurmasuk, track.tracksSql);
    // Picks the first track when the query returned any, so a Browse right after opening already
    // has a track code.
    if (cmbJalurmasuk->ItemCount() > 0)
        cmbJalurmasuk->setItemIndex(0);
    top.choiceRow->addWidget(new QLabel(QStringLiteral("JALURMASUK"), this));
    top.choiceRow->addWidget(cmbJalurmasuk);
    top.choiceRow->addStretch();
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnCreate = makeButton(this, "btnCreate", QStringLiteral("Create Billing Baru"));
    for (QPushButton *b : {btnBrowse, btnTutup, btnCreate})
        top.buttons->addWidget(b);
    top.buttons->addStretch();

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->ResetGrid(track.headers);
    layout->addWidget(Grid, 1);

    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(btnCreate, &QPushButton::clicked, this, [this] { CreateBilling(); });
    onSignal(btnExport, &QPushButton::clicked, this, [this] { OpenExport(); });
}

QString TFormAccountGenerator::year() const
{
    return cmbAngkatan->currentText();
}

QString TFormAccountGenerator::trackCode() const
{
    return cmbJalurmasuk->selectedText(0);
}

QString TFormAccountGenerator::trackName() const
{
    return cmbJalurmasuk->selectedText(1);
}

StatementParams TFormAccountGenerator::listParams() const
{
    // The year is always bound, and the track only when the list uses it. For example, the JSP
    // table (byYearOnly) binds only :angkatan, matching its SQL.
    StatementParams p{{QStringLiteral("angkatan"), year()}};
    if (!track_.byYearOnly)
        p.append({QStringLiteral("jalurmasuk"), trackCode()});
    return p;
}

void TFormAccountGenerator::Browse()
{
    WaitCursor wait;
    GridFill fill;
    fill.idField = track_.idField;
    // Each pair sends a query field to a grid column; in the kerjasama table, for example,
    // f_username goes to column 3, "USERNAME".
    for (const auto &[field, column] : track_.columns)
        fill.fields.append({field, column});
    fill.margin = 20;
    fillNative(Grid, track_.headers, track_.listSql, listParams(), fill);
}

void TFormAccountGenerator::CreateBilling()
{
    if (Confirm(QStringLiteral("Anda Yakin Ingin Membuat Data Billing Baru ?"))) {
        showPending();
        btnCreate->setEnabled(false);
        // Re-enables "Create Billing Baru" when the scope ends, including when execNative or
        // afterGeneration throws.
        struct Enable {
            QPushButton *b;
            ~Enable() { b->setEnabled(true); }
        } enable{btnCreate};
        // Generation is bound to the year alone, whatever track is selected.
        execNative(track_.generateSql, {{QStringLiteral("angkatan"), year()}});
        afterGeneration();
        return;
    }
    // Declining the confirmation still refreshes the list.
    Browse();
}

void TFormAccountGenerator::OpenExport()
{
    // Each click builds a new child through the subclass's makeChild, so its grid reflects the
    // current year, track and payment dates.
    showModalAndFree(makeChild());
}

TFormAccountExport::TFormAccountExport(TFormAccountGenerator *opener)
    : TBillFileDialog(opener, QString::fromLatin1(opener->track().childInstance), opener->track().childCaption),
      opener_(opener)
{
    if (opener->track().childMaximised)
        setWindowState(Qt::WindowMaximized);
    guarded([this] { FillBillFileGrid(); });
}

// Rebuilds the same parameters as listParams, because that member is private to the generator.
void TFormAccountExport::FillBillFileGrid()
{
    const FormAccountTrack &track = opener_->track();
    StatementParams params{{QStringLiteral("angkatan"), opener_->year()}};
    if (!track.byYearOnly)
        params.append({QStringLiteral("jalurmasuk"), opener_->trackCode()});
    Dataset rows = nativeRows(track.childSql, params);
    Grid->BeginUpdate();
    // Rows are numbered from 1; when there are no accounts, putBillRow is never called and the
    // grid keeps the single empty row from the base constructor.
    int row = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        BillValues bill;
        bill.key = rowText(rows, "f_username");
        bill.text1 = track.text1(rows);
        bill.text2 = track.text2(rows);
        bill.year = rowText(rows, "f_angkatan");
        bill.from = opener_->paymentWindow.from();
        bill.to = opener_->paymentWindow.to();
        // Each bill carries one item. For example, a kerjasama account of track "C" priced 150000
        // gives text1 "FORMULIR PROGRAM KERJASAMA DOV", text2 "IKW" and the first slot
        // "01\TOTAL\TOTAL\150000".
        bill.items = {{QStringLiteral("TOTAL"), rowText(rows, "f_hargaformulir")}};
        putBillRow(Grid, ++row, billFields(bill));
    }
    Grid->EndUpdate();
    Grid->AutoSizeColumns(10);
    // Every data cell can be corrected before the file is written.
    for (int c = 1; c <= kBillFieldCount; ++c)
        Grid->setColEditable(c, true);
}

QString TFormAccountExport::fileName() const
{
    // The name is built when export runs, so billTimeStamp marks the moment of the write. The JSP
    // file also carries the selector's track name, even though its list ignores the track.
    return opener_->track().filePrefix + fileNamePart(opener_->year()) + u'_' + fileNamePart(opener_->trackName()) +
           u'_' + billTimeStamp() + QStringLiteral(".csv");
}

// Offers tracks C and D; text1 checks f_jalurmasuk per row, "C" giving the DOV text and any other
// code the second text.
const FormAccountTrack &kerjasamaAccounts()
{
    static const FormAccountTrack t{
        "frmExportJalurKerjasama",
        QStringLiteral("Export Nomor Billing Pendaftaran Jalur Kerjasama"),
        QStringLiteral("select f_kode, f_nama from k_jalurmasuk where f_kode in ('C', 'D') order by f_kode"),
        QStringLiteral("  SELECT f_web_account_kerjasama_id, f_jalurmasuk, f_angkatan, f_username,   f_password, "
                       "f_hargaformulir FROM t_web_account_kerjasama WHERE (f_angkatan, f_jalurmasuk) = (:angkatan, "
                       ":jalurmasuk) order by f_username "),
        QStringLiteral("f_web_account_kerjasama_id"),
        {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("ANGKATAN"), QStringLiteral("USERNAME"),
         QStringLiteral("BIAYA")},
        {{QStringLiteral("f_angkatan"), 2}, {QStringLiteral("f_username"), 3}, {QStringLiteral("f_hargaformulir"), 4}},
        false,
        QStringLiteral("select fn_generateaccount_kerjasama(:angkatan)"),
        "frmExportJalurKerjasama1",
        QStringLiteral("Export Billing"),
        false,
        QStringLiteral("  SELECT f_web_account_kerjasama_id, f_jalurmasuk, f_angkatan, f_username,   f_hargaformulir   "
                       " FROM t_web_account_kerjasama WHERE (f_angkatan, f_jalurmasuk) = (:angkatan, :jalurmasuk) "
                       "order by f_username "),
        QStringLiteral("IKW_CAMARU_KERJASAMA_BANKMANDIRI_"),
        [](const Dataset &row) -> QString {
            return rowText(row, "f_jalurmasuk") == QLatin1String("C")
                       ? QStringLiteral("FORMULIR PROGRAM KERJASAMA DOV")
                       : QStringLiteral("FORMULIR PROGRAM KERJASAMA DE DIDEV");
        },
        [](const Dataset &) -> QString { return QStringLiteral("IKW"); }};
    return t;
}

// Lists accounts ordered by number of choices, then user name; text2 comes from f_jumlahpilihan,
// so "2" becomes "2 PILIHAN". Its export child opens maximised.
const FormAccountTrack &vovuAccounts()
{
    static const FormAccountTrack t{
        "frmExportFormulirVOVU",
        QStringLiteral("Export Nomor Billing Pendaftaran Jalur VOVU"),
        QStringLiteral("select f_kode, f_nama from k_jalurmasuk where f_kode in ('A') order by f_kode"),
        QStringLiteral("  SELECT f_web_account_vovu_id, f_jalurmasuk, f_angkatan, f_username, f_jumlahpilihan, "
                       "f_hargaformulir    FROM t_web_account_vovu WHERE (f_angkatan, f_jalurmasuk) = (:angkatan, "
                       ":jalurmasuk) order by  f_jumlahpilihan, f_username "),
        QStringLiteral("f_web_account_vovu_id"),
        {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("ANGKATAN"), QStringLiteral("USERNAME"),
         QStringLiteral("BIAYA"), QStringLiteral("JUMLAH PILIHAN")},
        {{QStringLiteral("f_angkatan"), 2},
         {QStringLiteral("f_username"), 3},
         {QStringLiteral("f_hargaformulir"), 4},
         {QStringLiteral("f_jumlahpilihan"), 5}},
        false,
        QStringLiteral("select fn_generateaccount_vovu(:angkatan)"),
        "frmExportFormulirVOVU1",
        QStringLiteral("Export Billing"),
        true,
        QStringLiteral("  SELECT f_web_account_vovu_id, f_jalurmasuk, f_angkatan, f_username,f_jumlahpilihan, "
                       "f_hargaformulir       FROM t_web_account_vovu WHERE (f_angkatan, f_jalurmasuk) = (:angkatan, "
                       ":jalurmasuk) order by f_jumlahpilihan, f_username "),
        QStringLiteral("IKW_CAMARU_VOVU_BANKMANDIRI_"),
        [](const Dataset &) -> QString { return QStringLiteral("FORMULIR PROGRAM VOVU IKW "); },
        [](const Dataset &row) -> QString { return rowText(row, "f_jumlahpilihan") + QStringLiteral(" PILIHAN"); }};
    return t;
}

// byYearOnly is set, and both statements bind only :angkatan. text2 is always "1 PILIHAN", and the
// child's caption is its instance name.
const FormAccountTrack &jspAccounts()
{
    static const FormAccountTrack t{
        "frmExportFormulirJSP1",
        QStringLiteral("Export Nomor Billing Pendaftaran Jalur JSP"),
        QStringLiteral("select f_kode, f_nama from k_jalurmasuk where f_kode in ('B') order by f_kode"),
        QStringLiteral("  SELECT f_web_account_jsp_id,f_angkatan,f_kodesmu,f_username,f_password,f_used,f_lastlogin, "
                       "f_hargaformulir FROM t_web_account_jsp    WHERE (f_angkatan) = (:angkatan) order by  f_kodesmu, "
                       "f_username "),
        QStringLiteral("f_web_account_jsp_id"),
        {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("ANGKATAN"), QStringLiteral("USERNAME"),
         QStringLiteral("FORMULIR")},
        {{QStringLiteral("f_angkatan"), 2}, {QStringLiteral("f_username"), 3}, {QStringLiteral("f_hargaformulir"), 4}},
        true,
        QStringLiteral("select fn_generateaccount_jsp(:angkatan)"),
        "frmExportBillingFormulirJSP",
        QStringLiteral("frmExportBillingFormulirJSP"),
        true,
        QStringLiteral("    SELECT f_web_account_jsp_id,f_angkatan,f_kodesmu,f_username,f_password,f_used,f_lastlogin, "
                       "f_hargaformulir FROM t_web_account_jsp    WHERE (f_angkatan) = (:angkatan) order by  f_kodesmu, "
                       "f_username "),
        QStringLiteral("IKW_CAMARU_JSP_BANKMANDIRI_"),
        [](const Dataset &) -> QString { return QStringLiteral("FORMULIR PROGRAM JSP IKW "); },
        [](const Dataset &) -> QString { return QStringLiteral("1 PILIHAN"); }};
    return t;
}
