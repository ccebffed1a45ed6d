#pragma once
// Windows whose content can be taller than the operator's screen (a 1366×768 laptop has
// room for about 700 pixels under the title bar): the content scrolls inside the window
// while what lies under it, the row of buttons, stays in view.

class QBoxLayout;
class QScrollArea;
class QWidget;

// A scroll area holding `content`: it asks for the content's whole size (the window opens
// as large as its content where the screen has room) and gives way when the window has
// less; the content then scrolls vertically.
QScrollArea *makeScrollBody(QWidget *content, QWidget *parent);
// The same for what a window's box layout holds already: every item above the layout's
// last `keep` items (its button row) moves into a scroll body that takes their place.
QScrollArea *scrollAboveButtons(QBoxLayout *layout, int keep = 1);
