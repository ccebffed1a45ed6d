/*
 * Lists the subjects of the study group chosen in the combo and saves the edited rows back.
 * LoadSubjectList fills the grid from t_materiujian with the group as each row's id, active
 * subjects first and then by first question number. The Aktif box is ticked from the query's
 * computed aktif column. The name is made editable, and both question-number columns get
 * three-digit number editors. btnTambahClick writes every non-blank row back, keyed by group and
 * subject code.
 */
#include "admission/selection/unitMateriUjian.h"

#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QStringList MateriHeaders = {QStringLiteral("No"),           QStringLiteral("Kode Bidang Studi"),
                                   QStringLiteral("Kode Materi"),  QStringLiteral("Nama Materi"),
                                   QStringLiteral("Jumlah Soal "), QStringLiteral("No Soal Pertama"),
                                   QStringLiteral("Aktif")};
// Column 1, Kelompok, receives the fill's id field f_kelompokstudi, and the save matches rows on
// it.
enum MateriCol { Kelompok = 1, MateriKode = 2, Nama = 3, JumlahSoal = 4, NoSoalAwal = 5, Aktif = 6 };
} // namespace

TfrmMateriUjian::TfrmMateriUjian(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginWorkingWindow(this, "frmMateriUjian", QStringLiteral("Materi VOVU"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("BIDANG STUDI"), this));
    cmbBidangStudi = new TColumnComboBox(this, QStringLiteral("cmbBidangStudi"));
    top->addWidget(cmbBidangStudi);
    top->addStretch();
    layout->addLayout(top);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(btnTambah);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);
    resize(760, 480);

    Grid->setColEditable(Nama, true);
    // The question numbers are never empty: an emptied cell keeps its number.
    const CellValidate filled = [](int, int, const QString &value) { return !value.isEmpty(); };
    // Three digits allow counts up to 999.
    useNumberEditor(*Grid, JumlahSoal, {.maxDigits = 3, .validate = filled});
    useNumberEditor(*Grid, NoSoalAwal, {.maxDigits = 3, .validate = filled});

    // LoadSubjectList reads the group code from column 0 of this combo.
    FillCodeCombo(cmbBidangStudi, "t_kelompokstudi");
    onSignal(cmbBidangStudi, &TColumnComboBox::chosen, this, [this] { LoadSubjectList(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] { btnTambahClick(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    // Loads the subjects of whatever group the combo selects first.
    LoadSubjectList();
}

void TfrmMateriUjian::LoadSubjectList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_kelompokstudi");
    fill.fields = {{QStringLiteral("f_kode"), MateriKode},
                   {QStringLiteral("f_nama"), Nama},
                   {QStringLiteral("f_jumlahsoal"), JumlahSoal},
                   {QStringLiteral("f_nosoalawal"), NoSoalAwal}};
    fill.checkColumn = Aktif;
    fill.checkField = QStringLiteral("aktif");
    // btrim makes a padded 'Y' still count as active, giving 1; any other status gives 0. The
    // descending sort on f_statusaktif puts 'Y' rows before 'T' rows.
    fillNative(Grid, MateriHeaders,
               QStringLiteral("select *, (btrim(f_statusaktif) = 'Y')::int as aktif from t_materiujian "
                              "where f_kelompokstudi = :kelompok order by f_statusaktif desc , f_nosoalawal"),
               {{QStringLiteral("kelompok"), cmbBidangStudi->selectedText(0)}}, fill);
    // The code column is hidden by zero width but still holds the key that the save reads.
    Grid->setColWidth(MateriKode, 0);
}

void TfrmMateriUjian::btnTambahClick()
{
    for (int row = 1; row < Grid->RowCount(); ++row) {
        if (Grid->Cells(Kelompok, row).isEmpty())
            continue; // the blank row of an empty list
        // The tick is written as 'Y' or 'T'. Each row is its own statement, and nothing reloads
        // afterwards.
        execNative(QStringLiteral(
                       "update t_materiujian set f_nama = :nama, f_nosoalawal = :nosoal,  f_jumlahsoal = "
                       ":soal, f_statusaktif = :status where f_kelompokstudi = :kelompok and f_kode = :kode "),
                   {{QStringLiteral("nama"), Grid->Cells(Nama, row)},
                    {QStringLiteral("nosoal"), Grid->Cells(NoSoalAwal, row).toInt()},
                    {QStringLiteral("soal"), Grid->Cells(JumlahSoal, row).toInt()},
                    {QStringLiteral("status"),
                     Grid->GetCheckBoxState(Aktif, row) ? QStringLiteral("Y") : QStringLiteral("T")},
                    {QStringLiteral("kelompok"), Grid->Cells(Kelompok, row)},
                    {QStringLiteral("kode"), Grid->Cells(MateriKode, row)}});
    }
}
