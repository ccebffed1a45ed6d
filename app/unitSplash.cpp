/*
 * A frameless splash window of fixed size, 399 by 250 pixels, on a white background. It holds one
 * raised picture that fills it with no margins, and it is shown while the program loads.
 */
#include "app/unitSplash.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(399, 250);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFrameShape(QFrame::Panel);
    picture->setFrameShadow(QFrame::Raised);
    picture->setPixmap(QPixmap(QStringLiteral(":/tarvelo/splash.jpg")));
    // The picture is stretched to the label's size, whatever its own proportions.
    picture->setScaledContents(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
}
