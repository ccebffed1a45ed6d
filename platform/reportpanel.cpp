/*
 * Builds the white header panel that report windows share, with the main window's logo at the
 * start of its row, and adds a stacked Preview and Close pair at the row's end. Widgets are
 * returned through the out-pointers; the row is returned for further controls.
 */
#include "platform/reportpanel.h"

#include "platform/mdi.h"
#include "platform/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

QHBoxLayout *makeReportPanel(QWidget *window, QFrame **panel, QLabel **image)
{
    auto *frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("pnlHeader"));
    // Without auto-fill, the white Window colour in the palette would not be painted.
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    auto *row = new QHBoxLayout(frame);
    auto *logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("Image1"));
    // With no main shell, the label stays empty.
    if (MainShell *shell = mainShell())
        logo->setPixmap(shell->logo());
    row->addWidget(logo);
    *panel = frame;
    *image = logo;
    return row;
}

void addPreviewAndClose(QFrame *panel, QHBoxLayout *row, QPushButton **btnBrowse, QPushButton **btnKeluar)
{
    // The layout has no parent until addLayout gives it to the row.
    auto *buttons = new QVBoxLayout;
    *btnBrowse = makeButton(panel, "btnBrowse", QStringLiteral("&Preview"));
    *btnKeluar = makeButton(panel, "btnKeluar", QStringLiteral("&Keluar"));
    buttons->addWidget(*btnBrowse);
    buttons->addWidget(*btnKeluar);
    buttons->addStretch();
    row->addLayout(buttons);
}
