/*
 * Exports SPC bills to BNI. A TSpcSelection, set to intakes up to the chosen year, supplies the
 * list query and its parameters. Browse loads the rows into a grid laid out as the file itself.
 * Export first browses again, then saves the grid through SaveSpcFile under ExportRoot, with a
 * name built from the year, the semester number and the programme, and reports the path.
 */
#include "bank/unitExportSPC.h"

#include "bank/spcfile.h"
#include "bank/spcselection.h"
#include "database/dialogs.h"
#include "platform/columncombo.h"
#include "platform/exportroot.h"
#include "platform/handlers.h"
#include "platform/reportpanel.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmExportSPC::TfrmExportSPC(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmExportSPC", QStringLiteral("Export SPC --> BNI"));
    selection = std::make_unique<TSpcSelection>(this, layout, QStringLiteral("AKHIR ANGKATAN"), TSpcSelection::Intake::UpTo);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("Export Data Tagihan SPC"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("Cari"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    for (QPushButton *b : {btnBrowse, btnExport, btnCari, btnKeluar})
        buttons->addWidget(b);
    buttons->addStretch();

    SPCGrid = new TStringGrid(this, QStringLiteral("SPCGrid"));
    // The grid is the file: no number column, and no sort that would renumber one.
    SPCGrid->setFixedCols(0);
    SPCGrid->setSortOnClick(false);
    SPCGrid->setBanding(false);
    layout->addWidget(SPCGrid, 1);
    // The grid starts with an empty dataset, so only its layout shows until Browse.
    FillSpcGrid(SPCGrid, Dataset());

    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Cari opens the grid's own find dialog.
    connect(btnCari, &QPushButton::clicked, SPCGrid, &TStringGrid::ShowFindDialog);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

TfrmExportSPC::~TfrmExportSPC() = default;

void TfrmExportSPC::btnBrowseClick()
{
    WaitCursor wait;
    const Dataset rows = nativeRows(selection->listSql(), selection->params());
    FillSpcGrid(SPCGrid, rows);
}

QString TfrmExportSPC::fileName() const
{
    // The semester number is its position in the list plus one, so the first entry gives 1.
    return spcFileName(selection->cmbThakad->currentText(), selection->cmbSemester->currentIndex() + 1,
                       selection->cmbProgram->selectedText(1));
}

QString TfrmExportSPC::btnExportClick()
{
    // The file always holds what the database holds now.
    btnBrowseClick();
    // SaveSpcFile writes what the grid now holds, which is why the browse has to come first.
    const QString path = SaveSpcFile(SPCGrid, ExportRoot(), fileName());
    // The information box shows its text in capitals; the path keeps its own case, since
    // on this system a path in capitals names another file.
    dialogs().message(QStringLiteral("FILE TELAH DISIMPAN DI ") + QDir::toNativeSeparators(path),
                      QStringLiteral("Informasi"), MessageIcon::Information);
    // The saved path is returned unchanged.
    return path;
}
