/*
 * Builds the shared list window: the constructor lays out heading, filter row, grid and button
 * row, then connects the add button, Enter, double-click and the grid's confirmed delete to open
 * and keyAt, which hand off to the subclass hooks OpenRecord, DeleteRecord and LoadList. The Enter
 * and delete connections are kept so openOnDoubleClickOnly can cut just those two later.
 */
#include "platform/listwindow.h"

#include "database/loginstate.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TListWindow::TListWindow(QWidget *parent, const char *instance, const QString &caption, QStringList headers,
                         const QString &heading, const QString &hint, QLabel **image)
    : QWidget(parent), headers_(std::move(headers))
{
    QVBoxLayout *layout = beginWorkingWindow(this, instance, caption, image);
    if (!heading.isEmpty())
        lblKeterangan = addHeading(this, layout, heading);
    filters_ = new QHBoxLayout;
    layout->addLayout(filters_);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    const ListButtons buttons = addListButtons(this, layout, hint);
    buttons_ = buttons.row;
    lblHint = buttons.hint;
    btnTambah = buttons.btnTambah;
    btnTutup = buttons.btnTutup;
    // The grid gets its headers here, but the first fill is left to the subclass constructor,
    // since LoadList is pure virtual and cannot be reached from this base constructor.
    Grid->ResetGrid(headers_);

    onSignal(btnTambah, &QPushButton::clicked, this, [this] { open(0); });
    // The connection handles kept in enter_ and delete_ are what openOnDoubleClickOnly
    // disconnects; the add and double-click connections are not kept and always stay.
    enter_ = onSignal(Grid, &TStringGrid::enterKey, this, [this] { open(1); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this] { open(1); });
    delete_ = onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) {
        const QString id = keyAt(row);
        // A row without a key, such as the blank row of an empty list, neither deletes nor
        // reloads.
        if (id.isEmpty())
            return;
        DeleteRecord(id);
        LoadList();
    });
}

QString TListWindow::keyAt(int row) const
{
    // Any row below 1 or past the last gives an empty key, which every caller reads as nothing to
    // act on.
    return row >= 1 && row < Grid->RowCount() ? Grid->Cells(1, row) : QString();
}

void TListWindow::open(quint8 mode)
{
    RecordKey key{mode, QString()};
    if (mode != 0) {
        // Mode 1 needs a key; without one the method returns before EditMode is touched, so the
        // shared state keeps its last value.
        key.id = keyAt(Grid->Row());
        if (key.id.isEmpty())
            return;
    }
    // Dialogs that still read the mode from the shared state find it there.
    EditMode = mode;
    OpenRecord(key);
}

void TListWindow::openOnDoubleClickOnly()
{
    // Without a receiver the grid neither asks before a delete nor reacts to Enter.
    disconnect(enter_);
    disconnect(delete_);
}

void TListWindow::fillList(const QString &sql, const StatementParams &params, const GridFill &fill)
{
    fillNative(Grid, headers_, sql, params, fill);
}

void TListWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isWindow()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

int TListWindow::openRecord(TRecordDialog *dialog)
{
    // LoadList is handed over as the callback run after a save; the returned int is
    // openRecordDialog's result, passed through unchanged.
    return openRecordDialog(dialog, [this] { LoadList(); });
}

void TListWindow::refreshRow(int row, const QString &sql, const StatementParams &params, const GridFill &fill)
{
    const Dataset rs = readNativeRow(sql, params);
    if (rs.IsEmpty())
        return;
    Grid->setRowHeight(row, 25);
    // Only the fill's columns are rewritten, so any other column of the row keeps its value.
    for (const FieldColumn &fc : fill.fields)
        Grid->setCell(fc.column, row, rs.FieldByName(fc.field).asString());
    Grid->AutoSizeColumns(fill.margin);
}
