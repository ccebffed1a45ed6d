#pragma once
// The preview's page setup: paper, orientation and margins of the report shown.

#include "platform/report/reportmodel.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

class TfrPageSetup : public QDialog {
    Q_OBJECT
public:
    explicit TfrPageSetup(const report::PageSetup &setup, QWidget *parent = nullptr);
    report::PageSetup setup() const;

    // Shows the dialog modally; nullopt when cancelled.
    static std::optional<report::PageSetup> ask(const report::PageSetup &setup, QWidget *parent = nullptr);

    QComboBox *cmbPaper;
    QDoubleSpinBox *edtWidth, *edtHeight;
    QRadioButton *rbPortrait, *rbLandscape;
    QDoubleSpinBox *edtLeft, *edtTop, *edtRight, *edtBottom;

protected:
    void done(int result) override;

private:
    void paperChosen(int index);
};
