#pragma once
// The button row of a working window that shows its report in a preview without the
// preview's own toolbar: whole page, 100 %, page width, first, previous, next, last page,
// save (the prepared pages as PDF), print (the print dialog) and close. The buttons are
// named frSpeedButton<n> with the numbers the window gives (its first button's number,
// then 3 to 8 and 10 to 12). The row also hands the window's own keys to the preview.

#include <QList>
#include <QWidget>

class QKeyEvent;
class QToolButton;
class TfrPreview;

class TPreviewButtons : public QWidget {
    Q_OBJECT
public:
    // firstNumber: the number in the name of the first ("whole page") button.
    TPreviewButtons(QWidget *parent, TfrPreview *preview, int firstNumber = 1);

    // The buttons in their order on the row.
    const QList<QToolButton *> &buttons() const { return buttons_; }
    QToolButton *button(int number) const; // by the number in its name; nullptr when none

    // A key pressed while the window itself, and none of its controls, has the focus goes
    // to the preview's page and zoom keys. True when the preview used it.
    static bool forwardWindowKey(QWidget *window, TfrPreview *preview, QKeyEvent *e);

Q_SIGNALS:
    void closeRequested();

private:
    TfrPreview *preview_;
    QList<QToolButton *> buttons_;
};
