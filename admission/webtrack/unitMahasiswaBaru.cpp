/*
 * Browses the web-track applicants of an intake year and track, split into those whose receipt
 * number differs from their web user name and those whose two values are equal. The query result
 * is first saved to a cds file under PathCds and then filled into the grid. After that the choice
 * column is rewritten to hold all three programme choices, and the rows are resized to show them.
 * The print button is created but never connected.
 */
#include "admission/webtrack/unitMahasiswaBaru.h"

#include "admission/webtrack/webtrackbar.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// fill.fields and the alignment rule address these columns by position; column 1 carries the
// applicant id and is hidden after each fill.
const QStringList BrowseHeaders = {QStringLiteral("NO"),          QStringLiteral("ID"),
                                   QStringLiteral("NO PENDAFTARAN"), QStringLiteral("NO KWITANSI"),
                                   QStringLiteral("NAMA"),        QStringLiteral("PILIHAN"),
                                   QStringLiteral("TGL LAHIR"),   QStringLiteral("BIAYA DAFTAR"),
                                   QStringLiteral("TGL BAYAR")};
// Column of the programme choices, first filled with choice one only and then rewritten with all
// three.
enum { Pilihan = 5 };

} // namespace

TfrmMahasiswaBaru::TfrmMahasiswaBaru(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmMahasiswaBaru", QStringLiteral("Daftar Mahasiswa Baru "));
    QHBoxLayout *row = addIntakeAndTrack(this, layout, cmbAngkatan, cmbJalurMasuk);
    cmbStatus = new QComboBox(this);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    // The item order has to match the Status enum, since BrowseApplicants compares currentIndex
    // with DataLengkap (0).
    cmbStatus->addItems({QStringLiteral("DATA LENGKAP"), QStringLiteral("DATA BELUM LENGKAP")});
    addLabelled(row, QStringLiteral("STATUS"), cmbStatus);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    // Printing this list is not offered yet; the button stays without action.
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnCari, btnCetak, btnTutup})
        row->addWidget(b);
    row->addStretch();
    auto *hint = new QLabel(QStringLiteral(" Klik ganda untuk melihat detail biodata calon mahasiswa baru"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    layout->addWidget(hint);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    for (int col = 0; col < BrowseHeaders.size(); ++col)
        Grid->setColAlignment(col, col >= 4 && col <= 6 ? Qt::AlignLeft | Qt::AlignVCenter
                                   : col == 7          ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignCenter);
    Grid->ResetGrid(BrowseHeaders);
    layout->addWidget(Grid, 1);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseApplicants(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
}

void TfrmMahasiswaBaru::BrowseApplicants()
{
    // "Complete" puts "<>" between receipt number and f_referensi and the other entry puts "="; an
    // applicant whose receipt number still equals the user name therefore lists as incomplete.
    const bool complete = cmbStatus->currentIndex() == DataLengkap;
    const Dataset rows = nativeRows(
        QStringLiteral("  select f_mahasiswabaru_id, f_angkatan, f_nomorkwitansi, f_referensi, f_jalurmasuk, f_nama, f_hp, "
                       "f_hargaformulir, f_tanggalbayarformulir,   to_char(f_tgllahir, 'DD Month YYYY') as lahir,   "
                       "fn_namaprogdi_jenjang(f_pilihan_satu) as pilihan1, fn_namaprogdi_jenjang(f_pilihan_dua) as "
                       "pilihan2,  fn_namaprogdi_jenjang(f_pilihan_tiga) as pilihan3    from t_mahasiswabaru where "
                       "(f_angkatan , f_jalurmasuk) = (:angkatan, :jalurmasuk) and f_nomorkwitansi %1 f_referensi Order By "
                       "f_nomorkwitansi")
            .arg(complete ? QStringLiteral("<>") : QStringLiteral("=")),
        {{QStringLiteral("angkatan"), cmbAngkatan->currentText()},
         {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)}});
    // Rewritten on each browse, before the grid is filled.
    rows.SaveToFile(PathCds + QStringLiteral("daftarbayarformulirjsp.cds"));
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswabaru_id");
    fill.fields = {{QStringLiteral("f_referensi"), 2},     {QStringLiteral("f_nomorkwitansi"), 3},
                   {QStringLiteral("f_nama"), 4},          {QStringLiteral("pilihan1"), Pilihan},
                   {QStringLiteral("lahir"), 6},           {QStringLiteral("f_hargaformulir"), 7},
                   {QStringLiteral("f_tanggalbayarformulir"), 8}};
    fill.margin = 10;
    // The indexes of choices two and three are looked up once; choice one's index is looked up
    // again on every row.
    const int p2 = rows.fieldIndex(QStringLiteral("pilihan2"));
    const int p3 = rows.fieldIndex(QStringLiteral("pilihan3"));
    fill.format = [](int column, const Field &f) {
        // Only the payment date column is formatted, as dd/MM/yyyy, and a null date shows as
        // empty.
        if (column == 8)
            return f.isNull() ? QStringLiteral("") : f.value().toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return QString();
    };
    Grid->Fill(BrowseHeaders, rows, fill);
    // The three choices, one per line of the cell; the row grows to show them.
    if (!Grid->IsEmptyList()) {
        Grid->BeginUpdate();
        // Record r goes to grid row r + 1, row 0 being the header; choices "TI", "SI" and an empty
        // third give "TI\nSI\n", which ends in an empty line.
        for (int r = 0; r < rows.RecordCount(); ++r)
            Grid->setCell(Pilihan, r + 1,
                          rows.cell(r, rows.fieldIndex(QStringLiteral("pilihan1"))).asString() + u'\n' +
                              rows.cell(r, p2).asString() + u'\n' + rows.cell(r, p3).asString());
        Grid->EndUpdate();
        Grid->AutoSizeColumns(10);
        // The id column is set to width 0 after the autosize, which would otherwise widen it
        // again.
        Grid->setColWidth(1, 0);
        Grid->AutoSizeRows(10);
    }
}
