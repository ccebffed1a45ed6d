#pragma once
// The hand-over to the test-card window: a desk that has just saved an applicant opens
// the test card for the receipt and the study group position, and the card looks it up
// at once. The test-card window (the admission selection library's TfrmCetakKPUPMB)
// implements TestCardTarget; where no window of that name is registered, the shell's
// stand-in (its placeholder) opens without the hand-over.

#include <QString>

class TestCardTarget {
public:
    virtual ~TestCardTarget() = default;
    // Sets the receipt number and the study group position and runs the lookup.
    virtual void lookUpReceipt(const QString &nomor, int studyGroupPosition) = 0;
};

// Creates the registered "TfrmCetakKPUPMB" as a normal window centred on the screen,
// hands the receipt over when it implements TestCardTarget, and shows it modally.
void OpenTestCard(const QString &nomor, int studyGroupPosition);
