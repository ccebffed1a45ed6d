#pragma once
// Small builders for the controls every window makes: each control carries its name as
// objectName, which is how the program and the tests find it.

#include <QString>

class QPushButton;
class QWidget;

// A push button that never becomes the dialog's default, so Enter in an edit does not
// press it.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption);
