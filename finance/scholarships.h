#pragma once
// What the scholarship windows share: the hint of their lists, their button captions,
// the check of a required text and the scholarship selector.

#include <QString>
#include <QVariant>

class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TRecordDialog;

inline const QString ScholarshipListHint = QStringLiteral("Klik Ganda Untuk Edit / Tekan Del Untuk Menghapus Record");

// Gives a button of a list or dialog base the name and caption of this screen ("&Tutup"
// becomes "&Keluar" in a list, "&Batal" in a dialog).
QPushButton *renameButton(QPushButton *button, const char *name, const QString &caption);
// The field must not be empty; a text of blanks counts as filled.
void requireText(TRecordDialog *dialog, QLineEdit *edit, const QString &message);
// Every scholarship as "code - name", ordered by code, the id in the hidden column 0;
// the first one chosen. `nameWidth` is the width of the visible column.
void FillBeasiswaCombo(TColumnComboBox *cmb, int nameWidth = 500);
// The chosen id as a parameter value; NULL (matching no row) while none is chosen.
QVariant chosenId(const TColumnComboBox *cmb);
