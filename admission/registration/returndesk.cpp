#include "admission/registration/returndesk.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "selectors/unitLibrary.h"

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

void startReturnDesk(TColumnComboBox *groups, QLabel *serverDate, QLabel *year, QLabel *fileLine)
{
    showScannerFile(fileLine);
    FillColumnCombo(groups, QStringLiteral("select f_kode, f_nama from t_kelompokstudi order by f_kode"));
    serverDate->setText(FormatDateTime(ServerDateFormat, GetServerTime()));
    setTextColour(serverDate, Qt::blue);
    year->setText(AdmissionYear());
}
