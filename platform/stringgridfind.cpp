/*
 * Searches the grid's cells for a text and moves the current cell to the next match. It also shows
 * a non-modal dialog that drives that search. FindNext scans forward from the cell after the
 * current one, row by row, and does not wrap around at the end. The dialog is built once and kept
 * in findDialog_. Each click on its find button calls FindNext with the options read from the
 * dialog's check boxes.
 */
#include "platform/stringgrid.h"

#include "database/messages.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool TStringGrid::FindNext(const QString &text, const GridFindOptions &options)
{
    if (text.isEmpty() || IsEmptyList())
        return false;
    const Qt::CaseSensitivity cs = options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    auto matches = [&](const QString &cell) {
        return options.wholeCell ? cell.compare(text, cs) == 0 : cell.contains(text, cs);
    };
    const QModelIndex cur = currentIndex();
    // A model row plus one is the grid row, so the search resumes in the current cell's row, one
    // column to its right. Later rows start again at column 0.
    int row = cur.isValid() ? cur.row() + 1 : 1;
    int col = cur.isValid() ? cur.column() + 1 : 0;
    for (; row < RowCount(); ++row, col = 0) {
        // isRowHidden takes a model row, which is the grid row minus one.
        if (isRowHidden(row - 1))
            continue;
        for (; col < ColCount(); ++col) {
            // When a column is chosen, only that column is searched, even if it is hidden.
            // Otherwise every visible column is searched.
            if (options.column >= 0 ? col != options.column : isColumnHidden(col))
                continue;
            if (matches(Cells(col, row))) {
                setCurrentCell(col, row);
                return true;
            }
        }
    }
    return false;
}

void TStringGrid::ShowFindDialog()
{
    // The dialog is built only on the first call. Later calls show the same dialog again, with the
    // text typed before still in it.
    if (!findDialog_) {
        // As a child of the grid, the dialog is destroyed along with it.
        auto *dlg = new QDialog(this);
        dlg->setObjectName(QStringLiteral("AdvGridFindDialog1"));
        dlg->setWindowTitle(QStringLiteral("Cari Data"));
        auto *edit = new QLineEdit(dlg);
        edit->setObjectName(QStringLiteral("edtCari"));
        auto *caseBox = new QCheckBox(QStringLiteral("Huruf besar/kecil dibedakan"), dlg);
        caseBox->setObjectName(QStringLiteral("cekCase"));
        auto *wholeBox = new QCheckBox(QStringLiteral("Seluruh isi sel"), dlg);
        wholeBox->setObjectName(QStringLiteral("cekSeluruh"));
        auto *find = new QPushButton(QStringLiteral("&Cari"), dlg);
        find->setObjectName(QStringLiteral("btnCari"));
        find->setDefault(true);
        auto *close = new QPushButton(QStringLiteral("&Tutup"), dlg);
        close->setObjectName(QStringLiteral("btnTutup"));

        auto *layout = new QVBoxLayout(dlg);
        layout->addWidget(new QLabel(QStringLiteral("Teks yang dicari :"), dlg));
        layout->addWidget(edit);
        layout->addWidget(caseBox);
        layout->addWidget(wholeBox);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(find);
        buttons->addWidget(close);
        layout->addLayout(buttons);

        connect(find, &QPushButton::clicked, this, [this, edit, caseBox, wholeBox] {
            GridFindOptions o;
            o.caseSensitive = caseBox->isChecked();
            o.wholeCell = wholeBox->isChecked();
            // On a miss, the current cell stays where it was.
            if (!FindNext(edit->text(), o))
                ShowMsg(QStringLiteral("Data tidak ditemukan"), 1);
        });
        // QDialog::close only hides the dialog here, so findDialog_ stays valid for the next call.
        connect(close, &QPushButton::clicked, dlg, &QDialog::close);
        findDialog_ = dlg;
    }
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}
