/*
 * Builds the bill-posting window and drives it: the constructor lays out the bar's selection, the
 * programme and class combos, the payment-window dates, the buttons and the grid, then fills the
 * programme list. A change of study group refills the programmes and empties the grid. Every
 * database action binds the same six values from params(): Browse lists the matching applicants,
 * while PostBills and DeleteBills each call one stored function and then call Browse, so the grid
 * shows the totals that result.
 */
#include "bank/unitPostingTagihanCamaru.h"

#include "bank/unitInputPostingTagihanCamaruExport.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Thirteen headers, columns 0 to 12. The indices in Browse's field map and alignment loops count
// from this list, so a header added or moved here shifts all of them.
QStringList postingHeaders()
{
    return {QStringLiteral("NO"),          QStringLiteral("ID"),           QStringLiteral("NOMOR REG"),
            QStringLiteral("NAMA"),        QStringLiteral("NO UJIAN"),     QStringLiteral("PILIHAN KE-1"),
            QStringLiteral("PILIHAN KE-2"), QStringLiteral("PILIHAN KE-3"), QStringLiteral("DITERIMA DI"),
            QStringLiteral("TOTAL TAGIHAN"), QStringLiteral("JUMLAH BAYAR"), QStringLiteral("PROGRAM STUDI"),
            QStringLiteral("PROGDI_ID")};
}

// The picker takes the given object name and starts on the given date.
QDateEdit *postingDateEdit(QWidget *owner, const char *name, const QDate &date)
{
    auto *edit = new TDatePicker(owner, QString::fromLatin1(name));
    edit->setDate(date);
    return edit;
}

} // namespace

TfrmInputPostingTagihanCamaru::TfrmInputPostingTagihanCamaru(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout =
        beginWorkingWindow(this, "frmInputPostingTagihanCamaru", QStringLiteral("Posting Tagihan Awal Camaru"));
    auto *top = new QHBoxLayout;
    layout->addLayout(top);
    auto *form = new QFormLayout;
    top->addLayout(form);
    Bar.build(this, form);
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    // Inserted at row index 2 rather than appended, so it sits third among the form's rows; the
    // class combo below is appended after everything the bar added.
    form->insertRow(2, QStringLiteral("PROGRAM  STUDI"), cmbProgdi);
    cmbKelas = new TColumnComboBox(this, QStringLiteral("cmbKelas"));
    // Column 0 holds the class code (30 wide) and column 1 its name (120 wide). params() sends
    // column 0, so A, B or C is what reaches :kelas.
    cmbKelas->addColumn(30);
    cmbKelas->addColumn(120);
    cmbKelas->addRow({QStringLiteral("A"), QStringLiteral("KELAS PAGI")});
    cmbKelas->addRow({QStringLiteral("B"), QStringLiteral("KELAS SORE")});
    cmbKelas->addRow({QStringLiteral("C"), QStringLiteral("CADANGAN")});
    // Starting on the first row keeps :kelas from being empty before the operator picks a class.
    cmbKelas->setItemIndex(0);
    form->addRow(QStringLiteral("PROGRAM"), cmbKelas);

    auto *window = new QGroupBox(QStringLiteral("BATAS PEMBAYARAN"), this);
    auto *windowForm = new QFormLayout(window);
    const QDate today = Now().date();
    edtTglAwal = postingDateEdit(this, "edtTglAwal", today);
    edtTglAkhir = postingDateEdit(this, "edtTglAkhir", today.addDays(30));
    windowForm->addRow(QStringLiteral("AWAL"), edtTglAwal);
    windowForm->addRow(QStringLiteral("AKHIR"), edtTglAkhir);
    top->addWidget(window);
    top->addStretch();

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnPosting = makeButton(this, "btnPosting", QStringLiteral("&Posting Tagihan"));
    btnHapus = makeButton(this, "btnHapus", QStringLiteral("&Hapus Tagihan"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Export Tagihan"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnPosting, btnHapus, btnCetak, btnCari, btnTutup})
        buttons->addWidget(b);
    buttons->addStretch();

    Grid = new TStringGrid(this);
    Grid->setDefaultRowHeight(25);
    // Text columns (name, the three choices, accepted programme, programme name) align left; the
    // two amount columns 9 and 10 align right.
    for (int col : {3, 5, 6, 7, 8, 11})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col : {9, 10})
        Grid->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    Grid->ResetGrid(postingHeaders());
    // The header row height is set again after every ResetGrid and fill in this file
    // (FillProgrammes, Browse).
    Grid->setRowHeight(0, 40);
    layout->addWidget(Grid, 1);

    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    // A new study group means a different programme list, so FillProgrammes runs and clears the
    // grid.
    onSignal(Bar.cmbKelompokStudi, &TColumnComboBox::changed, this, [this] { FillProgrammes(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(btnPosting, &QPushButton::clicked, this, [this] { PostBills(); });
    onSignal(btnHapus, &QPushButton::clicked, this, [this] { DeleteBills(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { OpenBillFile(); });
    FillProgrammes();
}

void TfrmInputPostingTagihanCamaru::FillProgrammes()
{
    // Four columns: id, programme code, name, admission code. params() reads column 3 (f_kodepmb)
    // as :progditerima, and the rows are ordered by that same code.
    FillColumnCombo4(cmbProgdi,
                     QStringLiteral("select f_progdipmb_id, f_kodeprogdi, f_namaprogdi , f_kodepmb from t_progdipmb "
                                    "where f_kelompokstudi= :kelompokstudi order by f_kodepmb"),
                     {{QStringLiteral("kelompokstudi"), Bar.cmbKelompokStudi->selectedText(0)}});
    // The rows listed before belonged to the previous study group or programme list, so they are
    // dropped.
    Grid->ResetGrid(postingHeaders());
    Grid->setRowHeight(0, 40);
}

StatementParams TfrmInputPostingTagihanCamaru::params() const
{
    // The bar supplies the other four values the statements name: :angkatan, :kelompokstudi,
    // :jalurmasuk and :lokasidaftar.
    StatementParams p = Bar.params();
    p.append({QStringLiteral("progditerima"), cmbProgdi->selectedText(3)});
    p.append({QStringLiteral("kelas"), cmbKelas->selectedText(0)});
    return p;
}

void TfrmInputPostingTagihanCamaru::Browse()
{
    WaitCursor wait;
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    // Maps each select column to a grid column, e.g. f_nomorkwitansi into 2 (NOMOR REG), the two
    // totals into 9 and 10, and f_progdi_id into the last column, 12.
    fill.fields = {{QStringLiteral("f_nomorkwitansi"), 2}, {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_noujian"), 4},       {QStringLiteral("pilihan1"), 5},
                   {QStringLiteral("pilihan2"), 6},        {QStringLiteral("pilihan3"), 7},
                   {QStringLiteral("progditerima"), 8},    {QStringLiteral("fn_totaltagihancamaru"), 9},
                   {QStringLiteral("fn_totalbayarcamaru"), 10}, {QStringLiteral("fn_namaprogdi_camaru"), 11},
                   {QStringLiteral("f_progdi_id"), 12}};
    fill.margin = 10;
    // Only the bill total and the paid total go through FormatAmount; for every other column the
    // lambda returns an empty string.
    fill.format = [](int column, const Field &f) {
        return column == 9 || column == 10 ? FormatAmount(f.asString()) : QString();
    };
    // The four bar values are matched as one row tuple, then the accepted programme and class, and
    // the list is ordered by receipt number.
    fillNative(Grid, postingHeaders(),
               QStringLiteral(
                   " select f_camaru_id, f_nama, f_nomorkwitansi, f_noujian,  fn_namaprogdi_pmb_kodepmb( "
                   "f_kelompokstudi,f_pilihan_satu) as pilihan1,  fn_namaprogdi_pmb_kodepmb( "
                   "f_kelompokstudi,f_pilihan_dua) as pilihan2,    fn_namaprogdi_pmb_kodepmb( "
                   "f_kelompokstudi,f_pilihan_tiga) as pilihan3,  fn_progditerima( f_camaru_id ) as "
                   "progditerima,fn_namaprogdi_camaru (f_camaru_id),   fn_totaltagihancamaru(f_camaru_id), "
                   "fn_totalbayarcamaru(f_camaru_id), f_progdi_id   from t_camaru where   (f_angkatan, "
                   "f_kelompokstudi, f_jalurmasuk, f_lokasipendaftaran) = (:angkatan, :kelompokstudi, :jalurmasuk, "
                   ":lokasidaftar)  and f_progditerima = :progditerima and f_kelas = :kelas  order by f_nomorkwitansi"),
               params(), fill);
    Grid->setRowHeight(0, 40);
}

void TfrmInputPostingTagihanCamaru::PostBills()
{
    {
        // The wait cursor lives in its own block, so it ends before Browse, which opens its own.
        WaitCursor wait;
        // Posts at once, with no question to the operator; the refresh that follows shows the new
        // bill totals.
        nativeValue(QStringLiteral("select fn_postingtagihancamaru(:angkatan, :kelompokstudi, :progditerima, "
                                   ":jalurmasuk, :lokasidaftar, :kelas)"),
                    params());
    }
    Browse();
}

void TfrmInputPostingTagihanCamaru::DeleteBills()
{
    {
        WaitCursor wait;
        // Removes the selection's bills at once, with no confirmation, then lists the selection
        // again.
        nativeValue(QStringLiteral("select fn_deletetagihancamaru(:angkatan, :kelompokstudi, :progditerima, "
                                   ":jalurmasuk, :lokasidaftar, :kelas)"),
                    params());
    }
    Browse();
}

void TfrmInputPostingTagihanCamaru::OpenBillFile()
{
    // The export dialog is parented to this window, centred on the screen and shown modally
    // through showModalAndFree.
    auto *dialog = new TfrmInputPostingTagihanCamaru1(this);
    centreOnScreen(dialog);
    showModalAndFree(dialog);
}
