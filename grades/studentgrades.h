#pragma once
// The layout of the two per-student grade windows: the grade point average's caption with
// its value, the close button, and the read-only grid under them (no hidden column, the
// course name left-aligned).

class QDialog;
class QLabel;
class QPushButton;
class QString;
class TStringGrid;

void layoutStudentGrades(QDialog *dialog, const QString &caption, QLabel *value, QPushButton *close, TStringGrid *grid);
