#pragma once
// Pieces the grade browsers and the transcript windows share.
//
// The layout of the two per-student grade windows: the grade point average's caption with
// its value, the close button, and the read-only grid under them (no hidden column, the
// course name left-aligned).

class QDialog;
class QLabel;
class QPushButton;
class QString;
class QWidget;
class TMarkEntryGrid;
class TStringGrid;

void layoutStudentGrades(QDialog *dialog, const QString &caption, QLabel *value, QPushButton *close, TStringGrid *grid);

// The grid of a transcript window whose letters are chosen in place: the course name
// (column 3) left-aligned, and in the letter column a drop-down of "A" to "E" and an empty
// entry, Enter moving down that column.
TMarkEntryGrid *makeLetterGrid(QWidget *parent, int letterColumn);
