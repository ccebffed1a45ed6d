#pragma once
// Small pieces the finance report windows share: the white header panel with the main
// window's logo in Image1, and the preview and close buttons at its end.

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// A white panel named pnlHeader whose row starts with the logo; the row is returned for
// the window's selectors and buttons.
QHBoxLayout *makeReportPanel(QWidget *window, QFrame **panel, QLabel **image);

// "&Preview" (btnBrowse) and "&Keluar" (btnKeluar) stacked at the end of the panel's row.
void addPreviewAndClose(QFrame *panel, QHBoxLayout *row, QPushButton **btnBrowse, QPushButton **btnKeluar);
