#pragma once
// What the two return desks share: the window colour of the study group position, the
// server date's colour, and the bottom line naming the registration scanner file.

#include <QString>

class QLabel;
class TColumnComboBox;
class QColor;
class QWidget;

void colourByStudyGroup(QWidget *desk, int position);
void setTextColour(QLabel *label, const QColor &colour);
void showScannerFile(QLabel *line);
// What a desk shows when it opens: the scanner file line, the study groups, the server
// date in blue and the admission year.
void startReturnDesk(TColumnComboBox *groups, QLabel *serverDate, QLabel *year, QLabel *fileLine);

// The server date as the desks show it.
inline const QString ServerDateFormat = QStringLiteral("DD MMMM YYYY");
