#include "app/unitAbout.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "platform/sysinfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString EditionText()
{
    // The pattern is read by the program's own FormatDateTime, not by Qt's date formats.
    return QStringLiteral("Edisi ") + FormatDateTime(QStringLiteral("DD MMMM YYYY HH:mm"), ExeTimeStamp());
}

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // The logo is fitted into 64 by 64 pixels with its proportions kept, so a 200×100 picture
    // becomes 64×32.
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/tarvelo/logo.jpg")).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    ProductName = new QLabel(QStringLiteral("TARVELO") + QChar(0x2122), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName->font();
    f.setBold(true);
    // The product name is shown at 1.4 times the default size, so a 10-point font becomes 14
    // points.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    ProductName->setFont(f);

    // AppVersion is filled in when the main window is created, as the first three dot-separated
    // parts of the build version.
    Version = new QLabel(QStringLiteral("Versi ") + AppVersion, panel);
    Version->setObjectName(QStringLiteral("Version"));
    lblEdisi = new QLabel(EditionText(), panel);
    lblEdisi->setObjectName(QStringLiteral("lblEdisi"));
    Copyright = new QLabel(QString(QChar(0x00A9)) + QStringLiteral(" Institut Vodar Wiyata"), panel);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Comments = new QLabel(QStringLiteral("Sistem Informasi Akademik"), panel);
    Comments->setObjectName(QStringLiteral("Comments"));

    auto *text = new QVBoxLayout;
    for (QLabel *l : {ProductName, Version, lblEdisi, Copyright, Comments})
        text->addWidget(l);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(ProgramIcon, 0, Qt::AlignTop);
    row->addLayout(text, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // As the default button, OK is pressed by Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
}
