#pragma once
// The lookup fields the reference windows share: a read-only field with its ".." button
// that opens a lookup dialog, which writes the chosen row back into the field.

#include "reference/lookupwriteback.h"

#include <QString>

class QFormLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The ".." button that opens a lookup dialog with the caller code.
QToolButton *makeLookupButton(QWidget *owner, const char *name, LookupDialog dialog, quint8 callerCode);

// A read-only staff name with its ".." button, which opens the staff lookup with the
// caller code; the lookup writes the staff id into the field's hint and the name into it.
QLineEdit *addStaffField(QFormLayout *form, QWidget *owner, const char *name, const char *button,
                         const QString &label, quint8 callerCode, QToolButton **btn);

// The national programme code: edtKodeDikti, its lookup button SpeedButton1 (the lookup
// with the caller code) and the name in txtKodeDikti, which follows every change of the code.
struct DiktiField {
    QLineEdit *edtKodeDikti = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *txtKodeDikti = nullptr;
};
DiktiField addDiktiField(QFormLayout *form, QWidget *owner, quint8 callerCode);
