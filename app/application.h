#pragma once
// The application object of the program: an error that no handler caught is shown in the
// default error box and the program goes on, instead of unwinding through the event loop.

#include "database/dialogs.h"

#include <QApplication>

class TarveloApplication : public QApplication {
public:
    TarveloApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    bool notify(QObject *receiver, QEvent *event) override;
};
