#pragma once
// The splash window shown while the data module and the main window are created.

#include <QWidget>

class TfrmSplash : public QWidget {
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
};
