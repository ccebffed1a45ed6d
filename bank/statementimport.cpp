/*
 * Runs one window that lists the records a kind of payment marks paid, and imports a bank
 * statement workbook to validate it row by row. StatementKind holds all that differs between kinds
 * (queries, default columns, validation function, snapshot, headers); webTrackFormKind builds the
 * one for paid registration forms. The list tab queries by date or in full, saves a snapshot and
 * fills Grid. The import tab reads the workbook in the background into GridImport; Validate then
 * sends each row's date, description and amount through the kind's validation function, writes
 * each answer to the top of Memo1 and lists the payments not posted. Reading and validating each
 * refuse to start while either runs.
 */
#include "bank/statementimport.h"

#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/backgroundread.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/columnchecks.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/readwatch.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "platform/workbook.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

namespace {

// The empty import grid is 1000 rows by 100 columns until a file is shown; showRange sizes it to
// the file instead.
constexpr int kImportRows = 1000;
constexpr int kImportCols = 100;

QStringList statementNumberHeaders(int cols)
{
    // Column 0 is the row-number column with no header; the others are numbered from 1, so 4 gives
    // "", "1", "2", "3", the numbers the column edits take.
    QStringList h{QString()};
    for (int c = 1; c < cols; ++c)
        h << QString::number(c);
    return h;
}

} // namespace

StatementKind webTrackFormKind(const char *instance, const QString &caption, const QString &validation,
                               const QString &snapshot, const QString &track)
{
    StatementKind k;
    k.instance = instance;
    k.caption = caption;
    k.listCaption = QStringLiteral("Browse Data Pembayaran Formulir Pendaftaran");
    k.filterChoices = {QStringLiteral("PER TANGGAL DAFTAR"), QStringLiteral("SELURUHNYA")};
    k.validation = validation;
    // The starting column numbers for the edits: date in column 1, description in 2, amount in 5.
    k.dateColumn = QStringLiteral("1"), k.descriptionColumn = QStringLiteral("2"), k.amountColumn = QStringLiteral("5");
    k.snapshot = snapshot;
    // The payment date is a date column: the chosen day is bound as a date.
    k.queryByDate = QStringLiteral(" select f_mahasiswabaru_id, f_nomorkwitansi, f_referensi, f_nama, "
                                   "f_tanggalbayarformulir, f_hargaformulir, f_carabayarformulir, "
                                   "f_statusbayarformulir  from t_mahasiswabaru where f_tanggalbayarformulir = "
                                   ":tanggal and f_statusbayarformulir = 'Y'  and f_angkatan = :angkatan and   "
                                   "f_jalurmasuk = :jalurmasuk order by f_referensi,f_mahasiswabaru_id");
    k.queryAll = QStringLiteral(" select f_mahasiswabaru_id, f_referensi, f_nomorkwitansi, f_nama, "
                                "f_tanggalbayarformulir, f_hargaformulir, f_carabayarformulir, "
                                "f_statusbayarformulir  from t_mahasiswabaru where (f_angkatan, f_jalurmasuk, "
                                "f_statusbayarformulir) = (:angkatan, :jalurmasuk, 'Y')   order by "
                                "f_referensi,f_mahasiswabaru_id");
    // These make Browse bind :angkatan from the header and :jalurmasuk from track, which both
    // queries use.
    k.bindCohort = true;
    k.dateAsDate = true;
    k.track = track;
    // The id goes to the ID column; the fields below fill columns 2 on, after NO and ID.
    k.idField = QStringLiteral("f_mahasiswabaru_id");
    k.headers = {QStringLiteral("NO PENDAFTARAN"), QStringLiteral("NO KWITANSI"), QStringLiteral("NAMA"),
                 QStringLiteral("TANGGAL BAYAR"), QStringLiteral("JUMLAH BAYAR"), QStringLiteral("BAYAR VIA"),
                 QStringLiteral("STATUS BAYAR")};
    // Browse places each field by name, so the two queries' different column orders do not change
    // the grid.
    k.fields = {QStringLiteral("f_referensi"), QStringLiteral("f_nomorkwitansi"), QStringLiteral("f_nama"),
                QStringLiteral("f_tanggalbayarformulir"), QStringLiteral("f_hargaformulir"),
                QStringLiteral("f_carabayarformulir"), QStringLiteral("f_statusbayarformulir")};
    return k;
}

TBankStatementImport::TBankStatementImport(QWidget *parent, StatementKind kind) : QWidget(parent), kind_(std::move(kind))
{
    QVBoxLayout *layout = beginWorkingWindow(this, kind_.instance, kind_.caption);
    Header = new TAdmissionHeader(this);
    // Only the starting year; Browse reads the header's year anew at each browse.
    Header->setYear(AdmissionYear());
    layout->addWidget(Header);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // The list of what is marked paid.
    auto *listPage = new QWidget(PageControl1);
    auto *listLayout = new QVBoxLayout(listPage);
    auto *filterRow = new QHBoxLayout;
    listLayout->addLayout(filterRow);
    filterRow->addWidget(new QLabel(QStringLiteral("FILTER"), listPage));
    cmbFilter = new QComboBox(listPage);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->addItems(kind_.filterChoices);
    filterRow->addWidget(cmbFilter);
    edtTanggal = new TDatePicker(listPage, QStringLiteral("edtTanggal"));
    edtTanggal->setDate(Now().date());
    filterRow->addWidget(edtTanggal);
    btnBrowse = makeButton(listPage, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(listPage, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(listPage, "btnTutup", QStringLiteral("&Tutup"));
    btnCetak = makeButton(listPage, "btnCetak", QStringLiteral("&Cetak"));
    btnCetak->hide();
    for (QPushButton *b : {btnBrowse, btnCari, btnTutup, btnCetak})
        filterRow->addWidget(b);
    filterRow->addStretch();
    Grid = new TStringGrid(listPage);
    // The list starts with its headers; Browse resets the grid to the same headers before each
    // fill.
    Grid->ResetGrid(QStringList{QStringLiteral("NO"), QStringLiteral("ID")} + kind_.headers);
    listLayout->addWidget(Grid, 1);
    PageControl1->addTab(listPage, kind_.listCaption);

    // The statement.
    auto *importPage = new QWidget(PageControl1);
    auto *importLayout = new QVBoxLayout(importPage);
    auto *importRow = new QHBoxLayout;
    importLayout->addLayout(importRow);
    btnBuka = makeButton(importPage, "btnBuka", QStringLiteral("Buka File Transaksi"));
    btnValidasi = makeButton(importPage, "btnValidasi", QStringLiteral("Validasi Data"));
    btnRefresh = makeButton(importPage, "btnRefresh", QStringLiteral("Refresh"));
    btnBerhenti = makeButton(importPage, "btnBerhenti", QStringLiteral("&Berhenti"));
    btnBerhenti->hide();
    for (QPushButton *b : {btnBuka, btnValidasi, btnRefresh, btnBerhenti})
        importRow->addWidget(b);
    auto *columns = new QFormLayout;
    importRow->addLayout(columns);
    // Digits; a sign typed stays, for the check to refuse instead of reading another column.
    QValidator *digits = digitsKeepingSign(this, 2);
    auto columnEdit = [&](const char *name, const QString &label, const QString &initial) {
        QLineEdit *e = addEdit(columns, importPage, name, label, 2);
        e->setValidator(digits);
        e->setText(initial);
        return e;
    };
    txtTanggal = columnEdit("txtTanggal", QStringLiteral("KOLOM TANGGAL"), kind_.dateColumn);
    txtKeterangan = columnEdit("txtKeterangan", QStringLiteral("KOLOM KETERANGAN"), kind_.descriptionColumn);
    txtSaldo = columnEdit("txtSaldo", QStringLiteral("KOLOM SALDO"), kind_.amountColumn);
    importRow->addStretch();
    ReadLine = new TBackgroundRead(importPage);
    importLayout->addWidget(ReadLine);
    GridImport = new TStringGrid(importPage, QStringLiteral("GridImport"));
    GridImport->setBanding(false);
    GridImport->setIdColumnHidden(false);
    // The named columns are painted as the edits stand at the time of painting.
    GridImport->setColorHook([this](int col, int row, const QString &) {
        if (row < 1 || col < 1)
            return QColor();
        for (QLineEdit *e : {txtTanggal, txtKeterangan, txtSaldo})
            if (e->text().trimmed().toInt() == col)
                return QColor(Qt::cyan);
        return QColor(Qt::white);
    });
    importLayout->addWidget(GridImport, 3);
    Memo1 = new QPlainTextEdit(importPage);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    importLayout->addWidget(Memo1, 1);
    PageControl1->addTab(importPage, QStringLiteral("Import Data Transaksi Pembayaran"));
    // The import tab starts with the empty 1000-row grid, before any file.
    resetImportGrid();

    // The date picker is shown only for the first filter choice, the one that queries by date, and
    // follows each change of choice.
    auto showDate = [this] { edtTanggal->setVisible(cmbFilter->currentIndex() == 0); };
    showDate();
    connect(cmbFilter, &QComboBox::currentIndexChanged, this, showDate);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    onSignal(btnBuka, &QPushButton::clicked, this, [this] { OpenWorkbook(); });
    onSignal(btnRefresh, &QPushButton::clicked, this, [this] { GridImport->viewport()->update(); });
    onSignal(btnValidasi, &QPushButton::clicked, this, [this] { Validate(); });
}

void TBankStatementImport::Browse()
{
    WaitCursor wait;
    // Index 0 is the first of kind_.filterChoices; any other index runs queryAll, which binds no
    // date.
    const bool byDate = cmbFilter->currentIndex() == 0;
    StatementParams p;
    if (byDate)
        p.append({QStringLiteral("tanggal"), kind_.dateAsDate
                                                 ? sqlDate(edtTanggal->date())
                                                 : QVariant(edtTanggal->date().toString(QStringLiteral("dd/MM/yyyy")))});
    if (kind_.bindCohort)
        p.append({QStringLiteral("angkatan"), Header->year()});
    if (!kind_.track.isEmpty())
        p.append({QStringLiteral("jalurmasuk"), kind_.track});
    const QStringList headers = QStringList{QStringLiteral("NO"), QStringLiteral("ID")} + kind_.headers;
    Grid->ResetGrid(headers);
    const Dataset rows = nativeRows(byDate ? kind_.queryByDate : kind_.queryAll, p);
    // The snapshot is written on every browse, before the grid is filled, so it holds exactly the
    // rows listed.
    rows.SaveToFile(PathCds + kind_.snapshot);
    GridFill fill;
    fill.idField = kind_.idField;
    for (int k = 0; k < kind_.fields.size(); ++k)
        fill.fields.append({kind_.fields[k], k + 2});
    fill.margin = 10;
    const QList<int> amounts = kind_.amountColumns;
    // The amount columns are copied into the callback, so the fill keeps its own list.
    fill.format = [amounts](int column, const Field &f) {
        return amounts.contains(column) ? FormatAmount(f.asString()) : QString();
    };
    Grid->Fill(headers, rows, fill);
}

void TBankStatementImport::resetImportGrid()
{
    GridImport->ResetGrid(statementNumberHeaders(kImportCols));
    // One more than kImportRows because row 0 is the header row.
    GridImport->setRowCount(kImportRows + 1);
    for (int r = 1; r <= kImportRows; ++r)
        GridImport->setRowHeight(r, GridImport->DefaultRowHeight());
}

bool TBankStatementImport::reading() const
{
    return ReadLine->running();
}

bool TBankStatementImport::validating() const
{
    // True while a walk runs over GridImport, Validate's walk included.
    return walking(*GridImport);
}

bool TBankStatementImport::StartWorkbook(const QString &path)
{
    if (reading() || validating())
        return false;
    // Cleared first so LoadWorkbook reports false unless this read's end sets it again.
    loaded_ = false;
    // Nothing of the file before stays while this one is read, nor after it when this one is
    // cancelled or refused.
    GridImport->ResetGrid(statementNumberHeaders(kImportCols));
    // The range is shared by the reading task and the end callback, kept alive by whichever holds
    // it last; the reading task captures no widget, only the range, the reader and the path.
    auto range = std::make_shared<WorkbookRange>();
    const std::function<WorkbookRange(const QString &)> read = readWorkbookFile;
    // Both buttons stay disabled until the end callback, which enables them before the result is
    // shown, on success, refusal or cancel alike.
    btnBuka->setEnabled(false);
    btnValidasi->setEnabled(false);
    return ReadLine->start(
        path, [range, read, path] { *range = read(path); },
        [this, range, path](std::exception_ptr fault) {
            btnBuka->setEnabled(true);
            btnValidasi->setEnabled(true);
            loaded_ = showWorkbook(path, *range, fault);
        });
}

bool TBankStatementImport::LoadWorkbook(const QString &path)
{
    if (!StartWorkbook(path))
        return false;
    // The window may be destroyed while waitDone waits; self then reads null and loaded_ is never
    // touched.
    const QPointer<TBankStatementImport> self(this);
    ReadLine->waitDone();
    return self && loaded_;
}

bool TBankStatementImport::showWorkbook(const QString &path, const WorkbookRange &range, std::exception_ptr fault)
{
    // Whatever the reader throws on a file from outside, memory running out included, is
    // this file's refusal; the grid stays empty: nothing of a half-read file is shown. A
    // read the operator cancelled leaves it empty too, the read line saying so.
    if (!fault)
        return showRange(range);
    GridImport->ResetGrid(statementNumberHeaders(kImportCols));
    QString refusal;
    try {
        // Rethrown only to sort the fault by type; a cancel returns with no message, leaving the
        // read line to say so.
        std::rethrow_exception(fault);
    } catch (const ReadCancelled &) {
        return false;
    } catch (const TarveloError &e) {
        refusal = e.message();
    } catch (const std::bad_alloc &) {
        refusal = QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: memori tidak cukup untuk isinya")
                      .arg(QFileInfo(path).fileName());
    } catch (const std::exception &e) {
        refusal = QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel: %2")
                      .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        refusal = QStringLiteral("File %1 tidak dapat dibaca sebagai workbook Excel").arg(QFileInfo(path).fileName());
    }
    ShowMsg(refusal, 0);
    return false;
}

bool TBankStatementImport::showRange(const WorkbookRange &range)
{
    WaitCursor wait;
    // One column more than the range for the row numbers; at least two columns and one body row
    // stay, so an empty range still shows one empty data cell. A range of 3 columns and 10 rows
    // gives headers "", "1", "2", "3" and a row count of 11.
    const int cols = range.columnCount() + 1;
    const int rows = int(range.rows.size());
    GridImport->BeginUpdate();
    GridImport->ResetGrid(statementNumberHeaders(std::max(cols, 2)));
    GridImport->setRowCount(std::max(rows, 1) + 1);
    for (int r = 1; r <= rows; ++r) {
        GridImport->setRowHeight(r, GridImport->DefaultRowHeight());
        // Row numbers go in column 0 and the data from column 1, so the number typed in an edit is
        // the header shown above its column.
        GridImport->setCell(0, r, QString::number(r));
        const QStringList &cells = range.rows[r - 1];
        for (int c = 0; c < cells.size(); ++c)
            GridImport->setCell(c + 1, r, cells[c]);
    }
    GridImport->EndUpdate();
    GridImport->AutoSizeColumns(10);
    // A description of several lines in one cell (the bank's line breaks) shows whole: its
    // row grows to its lines.
    GridImport->AutoSizeRows(6);
    return true;
}

void TBankStatementImport::OpenWorkbook()
{
    // Statements are kept in the program's data folder, where the dialog opens.
    const QString path = dialogs().openFile(QString(), PathData, QStringLiteral("XLS Files|*.xls;*.xlsx"));
    // A cancelled dialog gives an empty path and nothing happens; a busy window just does not
    // start the read.
    if (!path.isEmpty())
        StartWorkbook(path);
}

void TBankStatementImport::memoTop(const QString &line)
{
    // Each line goes in at the start of the memo, so the newest stands on top.
    QTextCursor cursor(Memo1->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + u'\n');
}

void TBankStatementImport::Validate()
{
    // The grid is empty while a file is read, and a validation is not started inside itself.
    if (reading() || validating())
        return;
    // Repainted first so the highlighted columns match the edits that are checked next.
    GridImport->viewport()->update();
    const struct {
        QLineEdit *edit;
        const char *empty;
    } checks[] = {{txtTanggal, "Nomor Kolom Tanggal Masih Kosong"},
                  {txtKeterangan, "Nomor Kolom Keterangan Masih Kosong"},
                  {txtSaldo, "Nomor Kolom Saldo Masih Kosong"}};
    // Edits are checked in order date, description, amount; the first empty one gets the message
    // and the focus, and nothing more is checked or sent.
    for (const auto &check : checks)
        if (check.edit->text().trimmed().isEmpty()) {
            ShowMsg(QString::fromLatin1(check.empty), 0);
            check.edit->setFocus();
            return;
        }
    // Only once all three hold text is each one's count checked; the first refused ends the
    // validation.
    for (const auto &check : checks)
        if (!checkCount(check.edit, {.maxDigits = 2}))
            return;
    const int dateCol = txtTanggal->text().trimmed().toInt();
    const int textCol = txtKeterangan->text().trimmed().toInt();
    const int amountCol = txtSaldo->text().trimmed().toInt();
    // The memo is cleared only after the checks pass, so a refused check leaves the last run's
    // lines.
    Memo1->clear();
    // A row as it is sent and shown: the description trimmed, its line breaks kept as "#"
    // and a line feed.
    struct Values {
        QString date, description, amount;
    };
    // Cells are read when called, once for the parameters and again for the memo, so both show the
    // row as it stands then. A description "A\r\nB" becomes "A#\nB".
    const auto valuesOf = [this, dateCol, textCol, amountCol](int row) {
        Values v{GridImport->Cells(dateCol, row), GridImport->Cells(textCol, row).trimmed(),
                 GridImport->Cells(amountCol, row)};
        v.description.replace(u'\r', u'#');
        return v;
    };
    // One call per row, its answer the row's result. Each row goes with its place among the
    // equal rows before it (:urutan), so the database tells a second transfer alike in all
    // from the same row sent again. Beside the answer the statement reads what the call did
    // (fn_mutasibankcamaru_hasil): a row kept now, or one answered without keeping it (a
    // heading, a row an earlier validation kept), which the walk's account counts apart.
    QHash<QString, int> alike;
    RowCall call;
    // The kind's validation function is written into the statement by name; its answer is passed
    // on to the outer function together with the same values.
    call.sql = QStringLiteral("select fn_mutasibankcamaru_hasil(:validasi, :tanggal, :keterangan, :nominal, :urutan, "
                              "%1(:tanggal, :keterangan, :nominal, :urutan))")
                   .arg(kind_.validation);
    call.params = [&](int row) {
        const Values v = valuesOf(row);
        // Key parts are joined by U+001F so no two different rows share a key; the first row of a
        // kind gets 1, an identical row after it 2, counted in the order rows are asked for.
        const int place = ++alike[v.date + QChar(0x1f) + v.description + QChar(0x1f) + v.amount];
        return StatementParams{{QStringLiteral("validasi"), kind_.validation},
                               {QStringLiteral("tanggal"), v.date},
                               {QStringLiteral("keterangan"), v.description},
                               {QStringLiteral("nominal"), v.amount},
                               {QStringLiteral("urutan"), place}};
    };
    WalkAccount account;
    call.answered = [&](int row, const QString &answer) {
        // The answer is split at its first U+001F: "X<US>Y" counts "X" as a row not kept and shows
        // "Y". With no separator split is -1, nothing is counted and the whole answer is shown.
        const qsizetype split = answer.indexOf(QChar(0x1f));
        const QString unkept = answer.left(std::max<qsizetype>(split, 0));
        const Values v = valuesOf(row);
        memoTop(QStringLiteral("VALIDASI TANGGAL -> ") + v.date + QStringLiteral(" VALUE -> ") + v.description +
                QStringLiteral(" NOMINAL -> ") + v.amount);
        // Inserted after the values line, the result ends up above it: each row shows as its
        // result over its values, newest row first.
        memoTop(QStringLiteral("RESULT ==> ") + answer.mid(split + 1));
        if (!unkept.isEmpty())
            account.answered(unkept.toLower());
    };
    BatchWalk walk;
    walk.account = &account;
    // Statement rows carry no database id, so the walk takes rows without one.
    walk.requireId = false;
    walk.followRow = true;
    walk.waitText = QStringLiteral("Validasi data transaksi ...");
    walk.busy = {btnBuka, btnValidasi, btnRefresh, txtTanggal, txtKeterangan, txtSaldo};
    // The stop is bound to btnBerhenti, the button hidden outside a run.
    WalkStop stop(btnBerhenti);
    walk.stop = &stop;
    // A refusal of the database stops the walk: the rows before it stay validated, and its
    // error says how far it came. The window closed meanwhile ends it with WindowClosed.
    walkCalls(*GridImport, walk, call);
    // The stop's own words say why and where the walk ended; a walk that went through to its end
    // gets the closing message.
    if (stop.stopped())
        ShowMsg(QStringLiteral("Validasi Dihentikan: ") + stop.words(), 1);
    else
        ShowMsg(QStringLiteral("Validasi Selesai, Silahkan Klik Browse Untuk Melihat Transaksi Yang Berhasil"), 1);
    // The payments not posted are listed after either message, a stopped walk included.
    showUnpostedPayments();
}

QStringList TBankStatementImport::unpostedPaymentLines() const
{
    // Only the payments of this kind's validation are listed, dates as day/month/year text, oldest
    // first.
    return memoLines(nativeRows(QStringLiteral("select to_char(f_tanggal, 'DD/MM/YYYY') as tanggal, f_keterangan, "
                                               "f_nominal, f_hasil from v_mutasicamaru_kelebihanbayar where "
                                               "f_validasi = :validasi order by f_tanggal, f_id"),
                                {{QStringLiteral("validasi"), kind_.validation}}),
                     {QStringLiteral("tanggal"), QStringLiteral("f_keterangan"), QStringLiteral("f_nominal"),
                      QStringLiteral("f_hasil")});
}

QStringList TBankStatementImport::noBillPaymentLines() const
{
    return memoLines(nativeRows(QStringLiteral("select to_char(f_tanggal, 'DD/MM/YYYY') as tanggal, f_keterangan, "
                                               "f_nominal from v_mutasicamaru_tanpatagihan where "
                                               "f_validasi = :validasi order by f_tanggal, f_id"),
                                {{QStringLiteral("validasi"), kind_.validation}}),
                     {QStringLiteral("tanggal"), QStringLiteral("f_keterangan"), QStringLiteral("f_nominal")});
}

void TBankStatementImport::showUnpostedPayments()
{
    const QStringList refunds = unpostedPaymentLines();
    const QStringList noBill = noBillPaymentLines();
    // Nothing is shown when both lists are empty; otherwise the window is parented to this one and
    // deleted when closed.
    if (refunds.isEmpty() && noBill.isEmpty())
        return;
    auto *memo = new TfrmMessage(this);
    memo->setAttribute(Qt::WA_DeleteOnClose);
    // Each section is added even when its own list is empty; the empty line goes only between two
    // lists that both hold lines.
    memo->addSection(QStringLiteral("PEMBAYARAN UNTUK DIKEMBALIKAN: DITERIMA BANK TETAPI TIDAK MELUNASI TAGIHAN "
                                    "(TAGIHAN SUDAH LUNAS, NOMINAL TIDAK SESUAI, ATAU NOMOR GANDA)"),
                     QStringLiteral("TANGGAL | KETERANGAN | NOMINAL | HASIL"), refunds);
    // Money the bank took that names no bill is no refund yet (another window's import may
    // still take it), so it is listed apart, after an empty line.
    if (!refunds.isEmpty() && !noBill.isEmpty())
        memo->addLine(QString());
    memo->addSection(QStringLiteral("PEMBAYARAN TANPA TAGIHAN: DITERIMA BANK TETAPI NOMOR PADA KETERANGAN TIDAK "
                                    "DITEMUKAN (BELUM DIAMBIL IMPOR MANAPUN)"),
                     QStringLiteral("TANGGAL | KETERANGAN | NOMINAL"), noBill);
    memo->show();
}
