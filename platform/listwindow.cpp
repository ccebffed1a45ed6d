#include "platform/listwindow.h"

#include "database/loginstate.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"

#include <QHBoxLayout>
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
    lblHint = buttons.hint;
    btnTambah = buttons.btnTambah;
    btnTutup = buttons.btnTutup;
    Grid->ResetGrid(headers_);

    onSignal(btnTambah, &QPushButton::clicked, this, [this] { open(0); });
    onSignal(Grid, &TStringGrid::enterKey, this, [this] { open(1); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this] { open(1); });
    onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) {
        const QString id = keyAt(row);
        if (id.isEmpty())
            return;
        DeleteRecord(id);
        LoadList();
    });
}

QString TListWindow::keyAt(int row) const
{
    return row >= 1 && row < Grid->RowCount() ? Grid->Cells(1, row) : QString();
}

void TListWindow::open(quint8 mode)
{
    RecordKey key{mode, QString()};
    if (mode != 0) {
        key.id = keyAt(Grid->Row());
        if (key.id.isEmpty())
            return;
    }
    // Dialogs that still read the mode from the shared state find it there.
    EditMode = mode;
    OpenRecord(key);
}

void TListWindow::fillList(const QString &sql, const StatementParams &params, const GridFill &fill)
{
    fillNative(Grid, headers_, sql, params, fill);
}

int TListWindow::openRecord(TRecordDialog *dialog)
{
    return openRecordDialog(dialog, [this] { LoadList(); });
}
