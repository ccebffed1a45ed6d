/*
 * Builds the common frame of the BNI bill windows and gives their subclasses helpers to list,
 * empty and rerun. The constructor stacks the banner, the period header, a button row and the
 * grid; Browse and every confirmed run both end in loadListHook, which only the subclass defines.
 * params hands the names to the header, and loadList binds what it returns to the statement before
 * filling the grid.
 */
#include "bank/spcbniwindow.h"

#include "database/datamodule.h"
#include "database/messages.h"
#include "platform/handlers.h"
#include "platform/reportpanel.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TSpcBniWindow::TSpcBniWindow(QWidget *parent, const char *instance, const QString &caption) : QWidget(parent)
{
    // The widgets added below go into this layout in order, so the header sits above the button
    // row and the grid comes last, its stretch of 1 taking the spare height.
    layout_ = beginWorkingWindow(this, instance, caption, &Image1);
    header = new TPeriodHeader(this, TPeriodHeader::Progdi | TPeriodHeader::Perkuliahan,
                               TPeriodHeader::Semesters::ByProgramme);
    layout_->addWidget(header);
    buttons_ = new QHBoxLayout;
    layout_->addLayout(buttons_);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    buttons_->addWidget(btnBrowse);
    Grid = new TStringGrid(this);
    layout_->addWidget(Grid, 1);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Browse only calls the subclass's hook, the same hook confirmAndRun calls after its
    // statement, so both paths list the same way.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { loadListHook(); });
}

StatementParams TSpcBniWindow::params(const QStringList &names) const
{
    return header->params(names);
}

void TSpcBniWindow::emptyList(const QStringList &headers)
{
    Grid->ResetGrid(headers);
}

void TSpcBniWindow::loadList(const QStringList &headers, const QString &sql, const QStringList &paramNames,
                             const GridFill &fill)
{
    fillNative(Grid, headers, sql, params(paramNames), fill);
}

std::optional<Dataset> TSpcBniWindow::confirmAndRun(const QString &question, const QString &sql,
                                                    const StatementParams &params)
{
    // A cancelled question returns before anything runs; the list is not reloaded then.
    if (!Confirm(QStringLiteral("   PERHATIAN !!! \r\n") + question))
        return std::nullopt;
    Dataset rows;
    {
        // The block ends the wait cursor before the list loads again; a throw from nativeRows
        // leaves the block with no reload and no rows returned.
        WaitCursor wait;
        // A long run on the native path: the ODBC connection is not kept open meanwhile.
        CloseAdoConnection();
        rows = nativeRows(sql, params);
    }
    loadListHook();
    return rows;
}
