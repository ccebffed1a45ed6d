/*
 * Base of the web-track acceptance windows. The constructor builds the year and programme row and
 * the grid from the Design; a subclass then adds its own selections to that row and calls
 * finishSelectionRow for the buttons. LoadList takes the select, its parameters and the
 * field-to-column mapping from the subclass's listSelect. SaveAcceptance writes each grid row with
 * the Design's accept or withdraw statement.
 */
#include "admission/webtrack/webacceptance.h"

#include "admission/webtrack/webtrackbar.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWebAcceptance::TWebAcceptance(QWidget *parent, Design design) : QWidget(parent), design_(std::move(design))
{
    QVBoxLayout *layout = beginWorkingWindow(this, design_.instance, design_.caption);
    row_ = new QHBoxLayout;
    layout->addLayout(row_);
    cmbAngkatan = makeIntakeYearCombo(this);
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    cmbProgdi->setMinimumWidth(260);
    addLabelled(row_, QStringLiteral("ANGKATAN"), cmbAngkatan);
    addLabelled(row_, QStringLiteral("PROGRAM STUDI"), cmbProgdi);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Columns named in leftColumns read left and all others are centred; for example column 4, the
    // name, reads left in both windows.
    for (int col = 0; col < design_.headers.size(); ++col)
        Grid->setColAlignment(col, design_.leftColumns.contains(col) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Column 2 is made editable for the DITERIMA tick, which fill.checkColumn points the list at
    // and SaveAcceptance reads.
    Grid->setColEditable(2, true);
    Grid->ResetGrid(design_.headers);
    // A width of zero hides the programme column; LoadList hides it again after each fill.
    Grid->setColWidth(design_.programmeColumn, 0);
    layout->addWidget(Grid, 1);
}

void TWebAcceptance::finishSelectionRow()
{
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    cekAll = new QCheckBox(QStringLiteral("Select All"), this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Simpan Status Penerimaan"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    row_->addWidget(btnBrowse);
    row_->addWidget(cekAll);
    for (QPushButton *b : {BitBtn2, btnCetak, btnCari, btnTutup})
        row_->addWidget(b);
    row_->addStretch();
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    onSignal(BitBtn2, &QPushButton::clicked, this, [this] { SaveAcceptance(); });
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(2, on); });
}

StatementParams TWebAcceptance::selection() const
{
    // The programme's id is column 0 of the selected combo row, bound as :pilihan; the year is the
    // combo's text.
    return {{QStringLiteral("angkatan"), cmbAngkatan->currentText()},
            {QStringLiteral("pilihan"), cmbProgdi->selectedText(0).toInt()}};
}

QString TWebAcceptance::programmeName() const
{
    return cmbProgdi->selectedText(1).toUpper();
}

void TWebAcceptance::LoadList()
{
    QString sql;
    StatementParams params;
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswabaru_id");
    fill.checkColumn = 2;
    fill.margin = 10;
    listSelect(sql, params, fill);
    Grid->ResetGrid(design_.headers);
    const Dataset rows = nativeRows(sql, params);
    if (!design_.listCds.isEmpty())
        rows.SaveToFile(PathCds + design_.listCds);
    Grid->Fill(design_.headers, rows, fill);
    Grid->setColWidth(design_.programmeColumn, 0);
}

void TWebAcceptance::SaveAcceptance()
{
    walkRows(*Grid, BatchWalk{}, [this](int row) {
        // Column 1 holds the applicant id placed there by fill.idField.
        const int id = Grid->Cells(1, row).toInt();
        if (Grid->GetCheckBoxState(2, row))
            execNative(design_.acceptSql, {{QStringLiteral("progditerima"), Grid->Cells(design_.programmeColumn, row).toInt()},
                                           {QStringLiteral("mahasiswabaru_id"), id}});
        else
            execNative(design_.withdrawSql, {{QStringLiteral("mahasiswabaru_id"), id}});
    });
    // Reloading shows the rows as the select now returns them.
    LoadList();
}
