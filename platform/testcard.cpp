/*
 * Opens the registered test-card window modally and, when it implements TestCardTarget, has it
 * look up the given receipt first.
 */
#include "platform/testcard.h"

#include "platform/mdi.h"

#include <QWidget>

void OpenTestCard(const QString &nomor, int studyGroupPosition)
{
    QWidget *w = createRegisteredWindow(QStringLiteral("TfrmCetakKPUPMB"), nullptr);
    if (!w)
        return;
    w->setWindowFlag(Qt::Window);
    centreOnScreen(w);
    if (auto *target = dynamic_cast<TestCardTarget *>(w))
        target->lookUpReceipt(nomor, studyGroupPosition);
    showModalAndFree(w);
}
