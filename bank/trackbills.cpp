/*
 * Lists the applicants of one admission track and cohort with the per-component amounts of their
 * bills, and lets the operator post or reset those bills row by row, then either sync them or open
 * a bill file. One static table, kAmounts, drives the amount headers, the columns listQuery
 * selects, the grid fill and the SUB TOTAL, so its order sets the columns everywhere. A
 * TrackBillTrack from one of the factory functions at the end holds all that differs between
 * tracks: the track code, an extra filter, whether rows carry a PROSES tick, and the third
 * button's sync function. FillTagihanGrid runs at construction and again after every walk, reading
 * the cohort from cmbAngkatan.
 */
#include "bank/trackbills.h"

#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The amount columns: header, the list's field and the bill component it shows.
struct AmountColumn {
    const char *header;
    const char *field;
    // The number passed as the second argument to the list function; -1 with a null field marks
    // SUB TOTAL, which the query skips and FillTagihanGrid computes itself.
    int component;
    // Whether FillTagihanGrid adds this field into SUB TOTAL; eight entries set it.
    bool inSubTotal;
};
// The headers follow this order, so without PROSES TOTAL lands at column 7, SUB TOTAL at 17 and
// FORMULIR at 18, each one column further right when ticked.
constexpr AmountColumn kAmounts[] = {
    {"TOTAL", "total", 0, false},     {"SPP", "spp", 1, true},          {"SUMBANGAN", "sumbangan", 2, false},
    {"BKKFM", "bkkfm", 3, true},      {"EMAIL", "email", 4, true},      {"PAKAIAN", "pakaian", 5, true},
    {"KTM", "ktm", 6, true},          {"KOPMA", "kopma", 7, true},      {"PRAKTEK", "praktek", 9, true},
    {"BPKP", "bpkp", 10, true},       {"SUB TOTAL", nullptr, -1, false}, {"FORMULIR", "formulir", 17, false},
};

// Two fixed headers, PROSES only when ticked, five text headers, then one per kAmounts entry: 19
// columns unticked, 20 ticked.
QStringList trackBillHeaders(bool ticked)
{
    QStringList h{QStringLiteral("NO"), QStringLiteral("ID")};
    if (ticked)
        h << QStringLiteral("PROSES");
    h << QStringLiteral("NAMA") << QStringLiteral("ANGKATAN") << QStringLiteral("USERNAME")
      << QStringLiteral("PROGRAM STUDI") << QStringLiteral("NIM");
    for (const AmountColumn &a : kAmounts)
        h << QString::fromLatin1(a.header);
    return h;
}

} // namespace

TTrackBillWindow::TTrackBillWindow(const TrackBillTrack &track, QWidget *parent) : QWidget(parent), track_(track)
{
    QVBoxLayout *layout = beginWorkingWindow(this, track.instance, track.caption);
    BillWindowTop top = addBillWindowTop(this, layout, 30, track.thirdCaption);
    Header = top.Header;
    cmbAngkatan = top.cmbAngkatan;
    paymentWindow = top.payment;
    btnThird = top.btnPayment;
    top.choiceRow->addStretch();
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    btnUpdate = makeButton(this, "btnUpdate", QStringLiteral("Update Tagihan Awal Camaru"));
    btnReset = makeButton(this, "btnReset", QStringLiteral("Reset Tagihan Camaru"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("Cari Data"));
    for (QPushButton *b : {btnBrowse, btnTutup, btnUpdate, btnReset, btnCari})
        top.buttons->addWidget(b);
    top.buttons->addStretch();

    Grid = new TStringGrid(this);
    Grid->setRowSelect(!track.ticked);
    const int first = nameColumn();
    // Left-aligns the first, fourth and fifth of the five text columns that start at nameColumn().
    for (int c : {first, first + 3, first + 4})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // Right-aligns every amount column up to SUB TOTAL; FORMULIR, after it, is left out of this
    // loop.
    for (int c = first + 5; c <= amountColumn(QStringLiteral("SUB TOTAL")); ++c)
        Grid->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    Grid->ResetGrid(trackBillHeaders(track.ticked));
    layout->addWidget(Grid, 1);

    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { FillTagihanGrid(); });
    onSignal(btnUpdate, &QPushButton::clicked, this, [this] { UpdateBills(); });
    onSignal(btnReset, &QPushButton::clicked, this, [this] { ResetBills(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    onSignal(btnThird, &QPushButton::clicked, this, [this] { ThirdButton(); });
    // Loads the list for the cohort the combo box shows when the window is built.
    guarded([this] { FillTagihanGrid(); });
}

// Each kAmounts entry with a field becomes one selected column, the given function called with the
// applicant id and the entry's component, e.g. ",fn(f_mahasiswabaru_id,1) as spp" for SPP when fn
// is passed. The cohort stays a bound :angkatan, while the track code goes into the text as a
// quoted literal; twoBlanks only changes the spacing before order by.
QString TTrackBillWindow::listQuery(const TrackBillTrack &track, const QString &function)
{
    QString amounts;
    for (const AmountColumn &a : kAmounts) {
        if (!a.field)
            continue;
        amounts += QStringLiteral("  ,%1 (f_mahasiswabaru_id,%2) as %3")
                       .arg(function)
                       .arg(a.component)
                       .arg(QString::fromLatin1(a.field));
    }
    QString sql = QStringLiteral("  select f_mahasiswabaru_id, f_referensi,f_angkatan,  f_nama, "
                                 "fn_namaprogdi_waktu(f_progditerima), f_nimsementara   ") +
                  amounts +
                  QStringLiteral("   from t_mahasiswabaru where (f_angkatan, f_jalurmasuk) = (:angkatan, '%1')   and "
                                 "f_progditerima is not null")
                      .arg(track.track);
    if (!track.condition.isEmpty())
        sql += QStringLiteral(" and ") + track.condition;
    sql += track.twoBlanks ? QStringLiteral("  ") : QStringLiteral(" ");
    return sql + QStringLiteral("order by fn_namaprogdi_waktu(f_progditerima), f_nama ");
}

QString TTrackBillWindow::year() const
{
    return cmbAngkatan->currentText();
}

// Looks the header up in the headers of this window's tick mode, so the index shifts by one with
// PROSES; an unknown header gives -1.
int TTrackBillWindow::amountColumn(const QString &header) const
{
    return trackBillHeaders(track_.ticked).indexOf(header);
}

void TTrackBillWindow::FillTagihanGrid()
{
    WaitCursor wait;
    const int first = nameColumn();
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswabaru_id");
    fill.fields = {{QStringLiteral("f_nama"), first},
                   {QStringLiteral("f_angkatan"), first + 1},
                   {QStringLiteral("f_referensi"), first + 2},
                   {QStringLiteral("fn_namaprogdi_waktu"), first + 3},
                   {QStringLiteral("f_nimsementara"), first + 4}};
    for (const AmountColumn &a : kAmounts)
        if (a.field)
            fill.fields.append({QString::fromLatin1(a.field), amountColumn(QString::fromLatin1(a.header))});
    if (track_.ticked)
        fill.checkColumn = 2;
    fill.margin = 20;
    // The five text columns follow nameColumn(), so every column from here on is an amount and
    // goes through FormatAmount; format returns an empty QString for the others.
    const int amountsFrom = first + 5;
    fill.format = [amountsFrom](int column, const Field &f) {
        return column >= amountsFrom ? FormatAmount(f.asString()) : QString();
    };
    Grid->ResetGrid(trackBillHeaders(track_.ticked));
    // Only the cohort is bound here; the track and condition are already in the query text.
    Dataset rows = nativeRows(listQuery(track_, track_.listFunction), {{QStringLiteral("angkatan"), year()}});
    Grid->Fill(trackBillHeaders(track_.ticked), rows, fill);
    // SUB TOTAL: the items of the bill without the development contribution and the form.
    const int subTotal = amountColumn(QStringLiteral("SUB TOTAL"));
    // This second pass re-reads the dataset from its first record and writes record n's sum into
    // grid row n counting from 1, relying on Fill having placed the records in that order.
    int row = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Summed in 64 bits: SPP 1500000 plus BKKFM 250000 with the other six included components
        // at zero gives 1750000, shown through FormatAmount.
        qint64 sum = 0;
        for (const AmountColumn &a : kAmounts)
            if (a.inSubTotal)
                sum += rows.FieldByName(QString::fromLatin1(a.field)).asInteger();
        Grid->setCell(subTotal, ++row, FormatAmount(sum));
    }
}

void TTrackBillWindow::walk(const QString &question, const QString &sql)
{
    if (Confirm(question)) {
        BatchWalk batch;
        // With ticks, the PROSES column is given as the walk's check column; otherwise -1.
        batch.checkColumn = track_.ticked ? 2 : -1;
        batch.followRow = true;
        // A refusal stops the walk in the default error box; the list is not reloaded then.
        walkRows(*Grid, batch, [this, &sql](int row) {
            // The applicant id comes from column 1, the ID header, of the row being walked.
            execNative(sql, {{QStringLiteral("camaru_id"), Grid->Cells(1, row)}});
        });
    }
    // Reached also when the question is declined, so answering no still reloads the list.
    FillTagihanGrid();
}

void TTrackBillWindow::UpdateBills()
{
    walk(QStringLiteral("Anda Yakin Ingin Update Data Tagihan Awal Camaru ?"),
         QStringLiteral("select fn_postingtagihancamaru(:camaru_id)"));
}

void TTrackBillWindow::ResetBills()
{
    walk(QStringLiteral("Anda Yakin Ingin Reset Data Tagihan Awal Camaru ?"),
         QStringLiteral("select fn_resettagihancamaru(:camaru_id)"));
}

void TTrackBillWindow::ThirdButton()
{
    // With no sync function the button opens the bill file instead; otherwise, after confirmation,
    // it runs that function once for the whole cohort and the payment window's period.
    if (track_.syncFunction.isEmpty()) {
        openBillFile();
        return;
    }
    if (!Confirm(track_.syncQuestion))
        return;
    {
        // The scope ends the wait cursor before the closing message appears.
        WaitCursor wait;
        execNative(QStringLiteral("select %1(:angkatan, :tanggal1, :tanggal2)").arg(track_.syncFunction),
                   {{QStringLiteral("angkatan"), year()},
                    {QStringLiteral("tanggal1"), paymentWindow.fromText()},
                    {QStringLiteral("tanggal2"), paymentWindow.toText()}});
    }
    ShowMsg(QStringLiteral("Proses Sinkronisasi Selesai"), 1);
}

namespace {

// Shared builder for the sync tracks: the flag after twoBlanks is always false and the third
// button reads "&Export Tagihan"; empty strings give an empty condition, question or function.
TrackBillTrack syncTrack(const char *instance, const char *caption, const char *track, const char *condition,
                         bool twoBlanks, const char *question, const char *function)
{
    return {instance,
            QString::fromLatin1(caption),
            QString::fromLatin1(track),
            QString::fromLatin1(condition),
            twoBlanks,
            false,
            QStringLiteral("&Export Tagihan"),
            QString::fromLatin1(question),
            QString::fromLatin1(function)};
}

} // namespace

const TrackBillTrack &jspTrackBills()
{
    // The only track built with the flag after twoBlanks set to true, and with its own third
    // button caption.
    static const TrackBillTrack t{"frmExportTagihanJSPMandiri",
                                  QStringLiteral("Export Tagihan Camaru JSP => Bank Mandiri"),
                                  QStringLiteral("B"),
                                  QString(),
                                  false,
                                  true,
                                  QStringLiteral("Sinkronisasi Tagihan H2H"),
                                  QStringLiteral("Anda Yakin Ingin Sinkronisasi Tagihan JSP ke Bank Mandiri H2H ?"),
                                  QStringLiteral("fn_sinkronisasitagihanjsp")};
    return t;
}

const TrackBillTrack &dovTrackBills()
{
    // Its bill file carries what is still open of each component, and so does its list.
    static const TrackBillTrack t = [] {
        TrackBillTrack dov = syncTrack("frmExportTagihanDOVMandiri", "Export Tagihan Camaru DOV => Bank Mandiri", "C",
                                       "", false, "", "");
        dov.listFunction = QStringLiteral("fn_sisatagihancamaru");
        return dov;
    }();
    return t;
}

const TrackBillTrack &vovuTrackBills()
{
    // VOVU and its reserve list share track A and caption, and differ only in condition and sync
    // function.
    static const TrackBillTrack t =
        syncTrack("frmExportTagihanVOVUMandiri", "Export Tagihan Camaru VOVU => Bank Mandiri", "A",
                  "f_statuscadangan = 0 and f_statusikutujiantulis = 1", false,
                  "Anda Yakin Ingin Sinkronisasi Tagihan VOVU ke Bank Mandiri H2H ?", "fn_sinkronisasitagihanumpn");
    return t;
}

const TrackBillTrack &vovuReserveTrackBills()
{
    // Reserve applicants: reserve status 1 or 2, registered as reserve, and sat the written test.
    static const TrackBillTrack t = syncTrack(
        "frmExportTagihanVOVUCadanganMandiri", "Export Tagihan Camaru VOVU => Bank Mandiri", "A",
        "(f_statuscadangan = 1 or f_statuscadangan = 2) and  f_statusregistrasicadangan = 1 and "
        "f_statusikutujiantulis = 1",
        false, "Anda Yakin Ingin Sinkronisasi Tagihan Cadangan VOVU ke Bank Mandiri H2H ?",
        "fn_sinkronisasitagihanumpn_cadangan");
    return t;
}

const TrackBillTrack &nkriTrackBills()
{
    // NKRI, SLB and DOZ add no condition and set twoBlanks, which only puts one more blank before
    // order by.
    static const TrackBillTrack t =
        syncTrack("frmExportTagihanNKRIMandiri", "Export Tagihan Camaru NKRI => Bank Mandiri", "G", "", true,
                  "Anda Yakin Ingin Sinkronisasi Tagihan ke Bank Mandiri H2H ?", "fn_sinkronisasitagihanumpn_nkri");
    return t;
}

const TrackBillTrack &slbTrackBills()
{
    static const TrackBillTrack t =
        syncTrack("frmExportTagihanSLBMandiri", "Export Tagihan Camaru Khusus => Bank Mandiri", "H", "", true,
                  "Anda Yakin Ingin Sinkronisasi Tagihan ke Bank Mandiri H2H ?", "fn_sinkronisasitagihanumpn_slb");
    return t;
}

const TrackBillTrack &dozTrackBills()
{
    static const TrackBillTrack t =
        syncTrack("frmExportTagihanDOZMandiri", "Export Tagihan Camaru DOZ => Bank Mandiri", "O", "", true,
                  "Anda Yakin Ingin Sinkronisasi Tagihan ke Bank Mandiri H2H ?", "fn_sinkronisasitagihanumpn_doz");
    return t;
}
