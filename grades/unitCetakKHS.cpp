/*
 * Prints marksheets for one class chosen through the class chain. Browse fills the grid with one
 * row per student, holding that semester's figures and the balance owed from earlier periods.
 * Cetak walks the checked rows, and a double-click previews a single row. Each print first writes
 * the student's courses to krs.cds in PrepareKHS, then PrintKHS builds the report variables from
 * the grid row, the chain and the department head's name and NIP. A negative balance holds a row
 * back on both paths.
 */
#include "grades/unitCetakKHS.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// LoadKHSList fills consecutive columns from ColNim in this same order, NIM through JML SMT, so
// the headers and that field list must change together.
QStringList khsHeaders()
{
    return {QStringLiteral("NO"),          QStringLiteral("ID"),         QStringLiteral("CETAK"),
            QStringLiteral("NIM"),         QStringLiteral("NAMA"),       QStringLiteral("ANGKATAN"),
            QStringLiteral("SKS PROGRAM"), QStringLiteral("IPS"),        QStringLiteral("STATUS LULUS"),
            QStringLiteral("KELAKUAN"),    QStringLiteral("IZIN"),       QStringLiteral("T.IZIN"),
            QStringLiteral("SISA TAGIHAN"), QStringLiteral("JML SMT")};
}

// A balance cell: empty counts as 0; anything but a number stops the print.
Money khsBalance(const QString &cell)
{
    // Example: a blank cell counts as 0, is not negative and prints. "-150000" is negative and is
    // held back.
    return cell.trimmed().isEmpty() ? Money() : Money::fromNumeric(cell.trimmed());
}

} // namespace

TfrmCetakKHS::TfrmCetakKHS(QWidget *parent)
    : TClassEvaluationWindow(parent, "frmCetakKHS", QStringLiteral("Cetak Marksheet"),
                             TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Kurikulum |
                                 TClassChain::Thakad | TClassChain::Semester | TClassChain::Paket |
                                 TClassChain::Kelas)
{
    // Cetak goes second in the button row. The label and date picker are each inserted before the
    // current last widget, so they land in order just before it.
    btnEvaluasi = makeButton(this, "btnEvaluasi", QStringLiteral("&Cetak"));
    buttons_->insertWidget(1, btnEvaluasi);
    buttons_->insertWidget(buttons_->count() - 1, new QLabel(QStringLiteral("Tanggal Cetak"), this));
    edtTanggalCetak = new TDatePicker(this, QStringLiteral("edtTanggalCetak"));
    edtTanggalCetak->setValue(Now().date());
    buttons_->insertWidget(buttons_->count() - 1, edtTanggalCetak);
    lblHint = new QLabel(
        QStringLiteral("Marksheet hanya bisa dicetak untuk mahasiswa yang sudah melunasi tagihan keuangan"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setStyleSheet(QStringLiteral("color: red"));
    // Each insert looks up the grid's index afresh, so the order becomes hint, cekAll, grid.
    layout_->insertWidget(layout_->indexOf(Grid), lblHint);
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    layout_->insertWidget(layout_->indexOf(Grid), cekAll);
    Grid->setColAlignment(ColNama, Qt::AlignLeft | Qt::AlignVCenter);
    ResetKHSGrid();
    // Read once at construction so the head's name and NIP exist before any department change.
    readKajur();

    // A department change rereads the head. Every change except the curriculum clears the grid, so
    // rows of an earlier selection are not printed under a new one.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Semester)
            Chain->cmbSemesterMK->setCurrentIndex(0);
        if (part == TClassChain::Jurusan)
            readKajur();
        if (part != TClassChain::Kurikulum)
            ResetKHSGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadKHSList(); });
    onSignal(btnEvaluasi, &QPushButton::clicked, this, [this] { CetakBatch(); });
    onSignal(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColCetak, on); });
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int col, int row) {
        // Header row 0 and rows without an ID in column 1 are ignored.
        if (row < 1 || Grid->Cells(1, row).isEmpty())
            return;
        // A double-click on the IPS column lists the period's grades instead of printing.
        if (col == ColIps) {
            showPeriodGrades(row, "frmCetakKHS1", QStringLiteral("f_namamk"));
            return;
        }
        // The fee gate of the batch holds here too: no preview of a student who owes.
        if (owes(row)) {
            tellHeldBack({row});
            return;
        }
        // The preview shows the courses of the row's own student: they are prepared first.
        PrepareKHS(row);
        // Preview output shows the card on screen instead of opening the print dialog.
        PrintKHS(row, SnapshotPrintJob::Output::Preview);
    });
}

void TfrmCetakKHS::readKajur()
{
    const QString id = Chain->jurusanId();
    // An empty department id binds a null value rather than a converted number.
    const StatementParams p{{QStringLiteral("id"), id.isEmpty() ? QVariant() : QVariant(TextToInt(id))}};
    NamaKajur = nativeValue(QStringLiteral("select fn_namakajur(cint(:id))"), p);
    NipKajur = nativeValue(QStringLiteral("select fn_nipkajur(cint(:id))"), p);
}

void TfrmCetakKHS::ResetKHSGrid()
{
    // Clearing the grid also unchecks select-all, so it cannot claim rows that are gone.
    Grid->ResetGrid(khsHeaders());
    cekAll->setChecked(false);
}

void TfrmCetakKHS::LoadKHSList()
{
    // Every figure is asked for the chain's year and semester with perkuliahan fixed at 1,
    // matching the courses PrepareKHS reads.
    const QString sql = classStudentsSql(
        QStringLiteral(", fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)),f_progdi_id  , "
                       "fn_jumlahmatakuliahsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_izinsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_tanpaizinsemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_ips(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_kelakuansemestermhs(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_sisatagihanmhssebelum(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1))  , "
                       "fn_semestermhs(f_mahasiswa_id,:thakad, cint2(:semester) )  , "
                       "fn_statuslulussemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) "),
        QStringLiteral("f_angkatan desc, f_nim asc"));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.checkColumn = ColCetak;
    // col++ gives each field the next column. Example: f_nim goes to ColNim, f_nama to ColNim+1,
    // and fn_semestermhs, the eleventh, to ColNim+10.
    int col = ColNim;
    for (const char *f : {"f_nim", "f_nama", "f_angkatan", "fn_skssemester", "fn_ips", "fn_statuslulussemester",
                          "fn_kelakuansemestermhs", "fn_izinsemester", "fn_tanpaizinsemester",
                          "fn_sisatagihanmhssebelum", "fn_semestermhs"})
        fill.fields.append({QString::fromLatin1(f), col++});
    // Select-all is unchecked before a new list arrives, since the fill's check boxes start from
    // their own state.
    cekAll->setChecked(false);
    fillNative(Grid, khsHeaders(), sql, classParams(sql), fill);
}

void TfrmCetakKHS::PrepareKHS(int row)
{
    // Each call overwrites the same krs.cds that PrintKHS reads, so it must run right before
    // PrintKHS for the same row.
    CdsFile = QStringLiteral("krs.cds");
    // The student id comes from column 1, and perkuliahan is 1, as in the grid's figures.
    nativeRows(QStringLiteral("select   *, (fn_nilaimutu(f_nilaihuruf)*f_sks ) as "
                              "nilaimutu,fn_namakelompokmatakuliah_ikw_ind(f_matakuliah_id) as kelompok, "
                              "fn_jpsmatakuliah(f_matakuliah_id) from v_krshistori where (f_mahasiswa_id, f_thakad, "
                              "f_semester, f_perkuliahan) =  (:mahasiswa_id, :thakad, :semester, :perkuliahan) order "
                              "by fn_namakelompokmatakuliah_ikw_ind_order(f_matakuliah_id), "
                              "fn_namakelompokmatakuliah_ikw_ind_kode(f_matakuliah_id), f_namamk "),
               {{QStringLiteral("mahasiswa_id"), TextToInt(Grid->Cells(1, row))},
                {QStringLiteral("thakad"), Chain->thakad()},
                {QStringLiteral("semester"), Chain->semester()},
                {QStringLiteral("perkuliahan"), 1}})
        .SaveToFile(PathCds + CdsFile);
}

bool TfrmCetakKHS::PrintKHS(int row, SnapshotPrintJob::Output output)
{
    // Both counts are read with TextToIntDef0. The qint64 sum below keeps two large counts from
    // overflowing int. Example: 2 and 3 give jumlah '5'.
    const int izin = TextToIntDef0(Grid->Cells(ColIzin, row));
    const int alpa = TextToIntDef0(Grid->Cells(ColTanpaIzin, row));
    const TColumnComboBox *jurusan = Chain->cmbJurusan;
    const QString progdi = Chain->cmbProgdi->selectedText(2);
    ReportFile = QStringLiteral("rptMarksheet.frf");
    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = QStringLiteral("krs.cds");
    job.datasets = {{QStringLiteral("cdsParent"), &cdsParent, QString()}};
    job.variables = {
        {QStringLiteral("reguler"),
         QuotedStr(Chain->programmeType() == QLatin1String("A") ? QStringLiteral("Semester")
                                                                 : QStringLiteral("Trimester"))},
        {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), edtTanggalCetak->date()))},
        {QStringLiteral("jurusan"), QuotedStr(QStringLiteral("JURUSAN ") + jurusan->selectedText(2).toUpper())},
        {QStringLiteral("progdi"), QuotedStr(progdi)},
        {QStringLiteral("konsentrasi"), QuotedStr(progdi)},
        {QStringLiteral("program"), QuotedStr(QStringLiteral("PROGRAM ") + jurusan->selectedText(3).toUpper())},
        {QStringLiteral("thakad"), QuotedStr(Chain->thakad())},
        {QStringLiteral("nim"), QuotedStr(Grid->Cells(ColNim, row))},
        {QStringLiteral("izin"), QuotedStr(QString::number(izin))},
        {QStringLiteral("alpa"), QuotedStr(QString::number(alpa))},
        {QStringLiteral("jumlah"), QuotedStr(QString::number(qint64(izin) + alpa))},
        {QStringLiteral("kelakuan"), QuotedStr(Grid->Cells(ColKelakuan, row))},
        {QStringLiteral("nama"), QuotedStr(Grid->Cells(ColNama, row))},
        {QStringLiteral("ips"), QuotedStr(Grid->Cells(ColIps, row))},
        {QStringLiteral("pejabat"), QuotedStr(NamaKajur)},
        {QStringLiteral("nip"), QuotedStr(NipKajur)},
        {QStringLiteral("status"), QuotedStr(Grid->Cells(ColStatus, row))},
        {QStringLiteral("semester"), QuotedStr(Chain->paket())}};
    job.parent = this;
    job.output = output;
    return SnapshotPrint(frReport1, job);
}

bool TfrmCetakKHS::owes(int row) const
{
    // Only a balance below zero holds a row back; zero or a credit passes.
    return khsBalance(Grid->Cells(ColSisaTagihan, row)).isNegative();
}

QString TfrmCetakKHS::heldBackWords(const QList<int> &rows) const
{
    // Example line: "<nim> <nama> (sisa tagihan -150000)", after the hint sentence, with lines
    // joined by CRLF.
    QStringList lines{lblHint->text() + QStringLiteral(". Tidak dicetak :")};
    for (int row : rows)
        lines << Grid->Cells(ColNim, row) + QStringLiteral(" ") + Grid->Cells(ColNama, row) +
                     QStringLiteral(" (sisa tagihan ") + Grid->Cells(ColSisaTagihan, row).trimmed() + u')';
    return lines.join(QStringLiteral("\r\n"));
}

void TfrmCetakKHS::tellHeldBack(const QList<int> &rows)
{
    ShowMsg(heldBackWords(rows), 0);
}

int TfrmCetakKHS::CetakBatch()
{
    // The walk visits the rows checked in ColCetak; followRow is set on.
    BatchWalk walk;
    walk.checkColumn = ColCetak;
    walk.followRow = true;
    int printed = 0;
    QList<int> heldBack;
    // The walk prints and stores nothing: its account counts the cards printed.
    WalkAccount account(QStringLiteral("dicetak"));
    walk.account = &account;
    // A student who still owes fees of earlier periods is passed over, as the hint says,
    // and named once the walk is done.
    walkRows(*Grid, walk, [&](int row) {
        // A held-back row is remembered for the closing message and counted under its own heading,
        // apart from failed prints.
        if (owes(row)) {
            heldBack << row;
            account.answered(QStringLiteral("ditahan karena tagihan"));
            return;
        }
        PrepareKHS(row);
        // A false result from the print dialog path is counted as not printed and not added to
        // printed.
        if (PrintKHS(row, SnapshotPrintJob::Output::PrintDialog))
            ++printed;
        else
            account.answered(QStringLiteral("tidak dicetak"));
    });
    // All held-back students are named in one message after the walk, not one box per row.
    if (!heldBack.isEmpty())
        tellHeldBack(heldBack);
    // Returns the number printed; the clicked handler ignores it.
    return printed;
}
