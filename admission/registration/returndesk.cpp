#include "admission/registration/returndesk.h"

#include "database/loginstate.h"

#include <QColor>
#include <QLabel>

void colourByStudyGroup(QWidget *desk, int position)
{
    QPalette p = desk->palette();
    p.setColor(QPalette::Window, position == 1 ? QColor(255, 128, 64) : QColor(128, 128, 255));
    desk->setPalette(p);
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

void showScannerFile(QLabel *line)
{
    line->setText(QStringLiteral("FILE DATA : ") + OmrFileDaftar);
}
