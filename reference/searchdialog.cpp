/*
 * Base of the modal lookup dialogs: a search edit and button on top, a row-select result grid and
 * a cancel button. Subclasses run the search and fill the grid through the fill helpers, which put
 * the key in column 1 and the other fields from column 2 on. choose checks the picked row against
 * the opener's fields with PickRefusal, then writes it through CallerCode. Keys on the grid go
 * through an event filter whose closing behaviour subclasses set with keyCloses_ and
 * emptyEnterCloses_.
 */
#include "reference/searchdialog.h"

#include "database/statements.h"
#include "database/messages.h"
#include "platform/handlers.h"
#include "database/dataset.h"
#include "database/loginstate.h"
#include "platform/stringgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSearchDialog::TSearchDialog(LookupDialog kind, const QString &instance, const QString &caption,
                             const QString &searchLabel, const QString &editName, QWidget *parent)
    : QDialog(parent), kind_(kind)
{
    setObjectName(instance);
    setWindowTitle(caption);
    resize(720, 520);

    auto *layout = new QVBoxLayout(this);
    top_ = new QGridLayout;
    layout->addLayout(top_);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(editName);
    btnSearch = new QPushButton(QStringLiteral("&Search"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    // With auto-default off, the button does not become the dialog's default when focused, so
    // Enter in the search edit is handled only by searchByEnter.
    btnSearch->setAutoDefault(false);
    auto *editRow = new QHBoxLayout;
    editRow->addWidget(edit_, 1);
    editRow->addWidget(btnSearch);
    top_->addWidget(new QLabel(searchLabel, this), 0, 0);
    top_->addLayout(editRow, 0, 1);

    auto *pick = new QLabel(QStringLiteral("  Klik Ganda / Enter untuk Memilih Record "), this);
    pick->setObjectName(QStringLiteral("lblPilih"));
    layout->addWidget(pick);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    layout->addWidget(Grid, 1);

    btnBatal = new QPushButton(QStringLiteral("&Batal"), this);
    btnBatal->setObjectName(QStringLiteral("btnBatal"));
    btnBatal->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBatal);
    layout->addLayout(buttons);

    onSignal(btnSearch, &QPushButton::clicked, this, [this] { runSearch(); });
    onSignal(edit_, &QLineEdit::returnPressed, this, [this] { searchByEnter(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int row) { choose(row); });
    // Keys pressed on the grid reach eventFilter before the grid handles them.
    Grid->installEventFilter(this);
}

void TSearchDialog::addTopRow(const QString &label, QWidget *control)
{
    // Row 0 holds the search edit, and each added row goes below the last one.
    const int row = top_->rowCount();
    top_->addWidget(new QLabel(label, this), row, 0);
    top_->addWidget(control, row, 1);
}

void TSearchDialog::resetGrid()
{
    Grid->ResetGrid(headers_);
}

void TSearchDialog::showCodeList(QStringList headers)
{
    headers_ = std::move(headers);
    Grid->setIdColumnHidden(false);
    resetGrid();
    // Columns from 2 on are where fillGrid puts the fields.
    for (int col = 2; col < headers_.size(); ++col)
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void TSearchDialog::fillGrid(const Dataset &rows, const QString &keyField, const QStringList &fields)
{
    GridFill fill;
    fill.idField = keyField;
    // Field i goes to column i + 2. For {"f_nama"}, f_nama lands in column 2, beside the key in
    // column 1.
    for (int i = 0; i < fields.size(); ++i)
        fill.fields.append({fields[i], i + 2});
    Grid->Fill(headers_, rows, fill);
}

void TSearchDialog::fillGridOdbc(const QString &sql, const QList<std::pair<QString, QString>> &params,
                                 const QString &keyField, const QStringList &fields)
{
    // Reset first, so that a failed fetch leaves the headers and an empty row rather than the
    // previous result.
    resetGrid();
    StatementParams bound;
    for (const auto &[name, value] : params)
        bound.append({name, value});
    const Dataset rows = odbcRows(sql, bound);
    // An inactive result means the fetch failed, and the grid stays empty.
    if (rows.Active())
        fillGrid(rows, keyField, fields);
}

void TSearchDialog::choose(int row)
{
    // Row 0 is the header row, and an empty key marks an empty row; a double-click there does
    // nothing.
    if (row < 1 || row >= Grid->RowCount() || Grid->Cells(1, row).isEmpty())
        return;
    // A value the opener's field would cut is not handed over: the dialog stays open for
    // another choice or a cancel.
    const QString refusal = PickRefusal(kind_, CallerCode, Grid->Rows(row));
    if (!refusal.isEmpty()) {
        ShowMsg(refusal, 0);
        return;
    }
    // Its count is not checked: the dialog closes even when the opener is not open and nothing was
    // written.
    PickByCallerCode(kind_, CallerCode, Grid->Rows(row));
    accept();
}

bool TSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        // Enter is consumed either way. With emptyEnterCloses_ false, Enter over an empty row
        // leaves the dialog open.
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const int row = Grid->Row();
            if (row >= 1 && !Grid->Cells(1, row).isEmpty())
                choose(row);
            else if (emptyEnterCloses_)
                reject();
            return true;
        }
        // A modifier alone is not a key the operator pressed on the list.
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            break;
        // Any other key, arrows included, closes the dialog without writing when keyCloses_ is
        // set; otherwise the key goes on to the grid.
        default:
            if (keyCloses_) {
                reject();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSearchDialog::searchCodeTable(const QString &text, const char *table, const char *emptyOrder)
{
    // The table name is joined into the SQL text, not bound.
    const QString from = QStringLiteral("select f_kode, f_nama from ") + QLatin1String(table);
    const QStringList fields{QStringLiteral("f_nama")};
    if (text.isEmpty()) {
        fillGridOdbc(from + QStringLiteral("  order by ") + QLatin1String(emptyOrder), {}, QStringLiteral("f_kode"),
                     fields);
        return;
    }
    // For example, "jak" becomes "%JAK%" and is matched against the upper-cased name and code, so
    // case is ignored.
    const QString like = QLatin1Char('%') + text.toUpper() + QLatin1Char('%');
    fillGridOdbc(from + QStringLiteral(" where UPPER(f_nama) LIKE :nama OR UPPER(f_kode) LIKE :kode order by f_kode"),
                 {{QStringLiteral("nama"), like}, {QStringLiteral("kode"), like}}, QStringLiteral("f_kode"), fields);
}
