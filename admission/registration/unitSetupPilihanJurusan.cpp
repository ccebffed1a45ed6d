/*
 * Lists the programme options of partner universities and adds new ones. The list stays empty
 * until "&Browse", which reloads v_daftarpilihanjurusankerjasama into the grid and writes the same
 * rows to pilihanjurusankerjasama.cds under PathCds. "&Tambah" opens the add dialog modally over
 * the list. The dialog sends the three chosen codes to fn_tambahpilihankerjasama, shows any text
 * it returns, and otherwise reloads the list through its list_ pointer.
 */
#include "admission/registration/unitSetupPilihanJurusan.h"

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Built once on the first call and shared by every reset and fill, so the headers cannot differ
// between them.
const QStringList &optionHeaders()
{
    static const QStringList headers = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("NAMA UNIVERSITAS"),
                                        QStringLiteral("NAMA JURUSAN"), QStringLiteral("JENJANG")};
    return headers;
}

} // namespace

TfrmSetupPilihanJurusanKerjasama::TfrmSetupPilihanJurusanKerjasama(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout =
        beginWorkingWindow(this, "frmSetupPilihanJurusanKerjasama", QStringLiteral("Setup Pilihan Jurusan Kerjasama"));
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnTambah = makeButton(this, "btnTambah", QStringLiteral("&Tambah"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QPushButton *b : {btnBrowse, btnTambah, btnCetak, btnTutup})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col : {0, 1, 4})
        Grid->setColAlignment(col, Qt::AlignCenter);
    // The grid starts with headers only; no rows are read until Browse is pressed.
    Grid->ResetGrid(optionHeaders());
    layout->addWidget(Grid, 1);

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { BrowseCooperationOptions(); });
    onSignal(btnTambah, &QPushButton::clicked, this, [this] {
        // A fresh dialog is made for each click, with the list as its parent and its list_, so
        // AddOption can reload this list.
        auto *dialog = new TfrmSetupPilihanJurusanKerjasama1(this);
        centreOnScreen(dialog);
        showModalAndFree(dialog);
    });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmSetupPilihanJurusanKerjasama::BrowseCooperationOptions()
{
    Grid->ResetGrid(optionHeaders());
    const Dataset rows = nativeRows(QStringLiteral(
        "select * from v_daftarpilihanjurusankerjasama order by f_kodeuniversitas, f_jenjangkerjasama, f_namajurusan"));
    // Each browse overwrites the file with the rows just read, before they reach the grid.
    rows.SaveToFile(PathCds + QStringLiteral("pilihanjurusankerjasama.cds"));
    GridFill fill;
    fill.idField = QStringLiteral("id");
    fill.fields = {{QStringLiteral("f_namauniversitas"), 2},
                   {QStringLiteral("f_namajurusan"), 3},
                   {QStringLiteral("f_jenjangkerjasama"), 4}};
    fill.margin = 20;
    // Only column 2, the university name, gets a text here: the name in upper case. Every other
    // column gets an empty string from this function.
    fill.format = [](int column, const Field &f) { return column == 2 ? f.asString().toUpper() : QString(); };
    Grid->Fill(optionHeaders(), rows, fill);
}

TfrmSetupPilihanJurusanKerjasama1::TfrmSetupPilihanJurusanKerjasama1(TfrmSetupPilihanJurusanKerjasama *list)
    : QDialog(list), list_(list)
{
    setObjectName(QStringLiteral("frmSetupPilihanJurusanKerjasama1"));
    setWindowTitle(QStringLiteral("TAMBAH DATA JURUSAN BARU"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cmbPT = new TColumnComboBox(this, QStringLiteral("cmbPT"));
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbJenjang = new TColumnComboBox(this, QStringLiteral("cmbJenjang"));
    form->addRow(QStringLiteral("PERGURUAN TINGGI"), cmbPT);
    form->addRow(QStringLiteral("JURUSAN"), cmbJurusan);
    form->addRow(QStringLiteral("JENJANG STUDI"), cmbJenjang);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    btnTambahBaru = makeButton(this, "btnTambahBaru", QStringLiteral("&Tambah Baru"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(btnTambahBaru);
    buttons->addStretch();
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    // The lists are filled under guarded, so a failing query is reported and the constructor still
    // finishes, possibly leaving a combo empty.
    guarded([this] {
        // Code '0' is left out of the universities.
        FillColumnCombo(cmbPT,
                        QStringLiteral("select f_kode, f_nama from k_pilihanuniversitas where f_kode <> '0' order by f_kode"));
        FillCodeCombo(cmbJurusan, "k_pilihanjurusankerjasama");
        FillCodeCombo(cmbJenjang, "k_pilihanjenjangkerjasama");
    });
    onSignal(btnTambahBaru, &QPushButton::clicked, this, [this] { AddOption(); });
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::accept);
}

// Column 0 of each combo, the code, is what fn_tambahpilihankerjasama receives.
void TfrmSetupPilihanJurusanKerjasama1::AddOption()
{
    // An option is offered once: a second one is refused naming it, and nothing is added.
    const QString refusal = nativeValue(
        QStringLiteral("select fn_tambahpilihankerjasama(:kodeuniversitas, :kodejurusankerjasama, :kodejenjangjurusan)"),
        {{QStringLiteral("kodeuniversitas"), cmbPT->chosenText(0)},
         {QStringLiteral("kodejurusankerjasama"), cmbJurusan->chosenText(0)},
         {QStringLiteral("kodejenjangjurusan"), cmbJenjang->chosenText(0)}});
    if (!refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        return;
    }
    // The list is reloaded only after an add the function did not refuse.
    list_->BrowseCooperationOptions();
}
