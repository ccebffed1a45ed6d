#pragma once
// What the two return desks share: the window colour of the study group position, the
// server date's colour, and the bottom line naming the registration scanner file.

#include <QString>

class QLabel;
class QColor;
class QWidget;

void colourByStudyGroup(QWidget *desk, int position);
void setTextColour(QLabel *label, const QColor &colour);
void showScannerFile(QLabel *line);

// The server date as the desks show it.
inline const QString ServerDateFormat = QStringLiteral("DD MMMM YYYY");
