/*
 * Builds a white frame parented to the window, with the main shell's logo at the left of its row
 * when a shell exists, and returns the frame and logo through the pointers and the row for the
 * caller's own widgets.
 */
#include "finance/reportpanel.h"

#include "platform/mdi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

QHBoxLayout *makeReportPanel(QWidget *window, QFrame **panel, QLabel **image)
{
    auto *frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("pnlHeader"));
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    auto *row = new QHBoxLayout(frame);
    auto *logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("Image1"));
    if (MainShell *shell = mainShell())
        logo->setPixmap(shell->logo());
    row->addWidget(logo);
    *panel = frame;
    *image = logo;
    return row;
}
