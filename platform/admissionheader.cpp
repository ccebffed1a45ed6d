/*
 * Builds the white framed header from labels made by one local helper and placed in a grid. The
 * logo spans the three rows of column 0, the title and institution span columns 1 to 3, the year
 * sits on the last row, and the study group fills column 4 on the right. setYear and year only
 * write and read the year label, while AdmissionYear reads the year from the database.
 */
#include "platform/admissionheader.h"

#include "database/datamodule.h"
#include "platform/mdi.h"

#include <QGridLayout>
#include <QLabel>

TAdmissionHeader::TAdmissionHeader(QWidget *parent, const QString &studyGroup) : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlHeader"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The Window colour is painted only because autoFillBackground is set above.
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFrameShape(QFrame::StyledPanel);

    auto label = [this](const char *name, const QString &text, int points, bool bold) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = l->font();
        // A size of 0 keeps the inherited point size, as the logo label does.
        if (points > 0)
            f.setPointSize(points);
        f.setBold(bold);
        l->setFont(f);
        return l;
    };
    Image1 = label("Image1", QString(), 0, false);
    if (MainShell *shell = mainShell())
        Image1->setPixmap(shell->logo().scaledToHeight(64, Qt::SmoothTransformation));
    // The title keeps its two blanks before "Baru".
    lblJudul = label("lblJudul", QStringLiteral("Sistem Penerimaan Mahasiswa  Baru"), 14, true);
    lblInstitusi = label("lblInstitusi", QStringLiteral("INSTITUT VODAR WIYATA"), 11, true);
    lblTahun = label("lblTahun", QStringLiteral("Tahun :"), 10, false);
    txtAngkatan = label("txtAngkatan", QString(), 10, true);
    lblBidangStudi = label("lblBidangStudi", studyGroup, 12, true);
    lblBidangStudi->setVisible(!studyGroup.isEmpty());

    auto *grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(lblJudul, 0, 1, 1, 3);
    grid->addWidget(lblInstitusi, 1, 1, 1, 3);
    grid->addWidget(lblTahun, 2, 1);
    grid->addWidget(txtAngkatan, 2, 2);
    grid->addWidget(lblBidangStudi, 0, 4, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The stretch of column 3 takes the spare width, which pushes the study group to the right
    // edge.
    grid->setColumnStretch(3, 1);
}

void TAdmissionHeader::setYear(const QString &year)
{
    txtAngkatan->setText(year);
}

QString TAdmissionHeader::year() const
{
    return txtAngkatan->text();
}

QString AdmissionYear()
{
    return GetSQLValue(QStringLiteral("select f_angkatanpmb from t_utility limit 1"));
}
