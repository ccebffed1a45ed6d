/*
 * Builds the parts the bill windows share. addBillWindowTop lays out the header, the year
 * selector, an open button row, a hint and the payment-window group, then returns the pointers a
 * window needs to add its own widgets. TBillFileDialog holds the bill file grid that a subclass
 * fills when it is made. Its "&Export" button writes that grid through SaveBillUploadFile under
 * the name the subclass's fileName gives.
 */
#include "bank/billwindow.h"

#include "bank/billfile.h"
#include "database/messages.h"
#include "platform/admissionheader.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

// choiceRow and buttons are returned still open, so the caller appends its own selector and
// buttons to them. The button named by paymentButton is appended to the payment group after its
// two dates.
BillWindowTop addBillWindowTop(QWidget *window, QVBoxLayout *layout, int days, const QString &paymentButton)
{
    BillWindowTop top;
    top.Header = new TAdmissionHeader(window);
    // The header's own year widgets are hidden; windows read the intake year from cmbAngkatan
    // instead.
    top.Header->lblTahun->hide();
    top.Header->txtAngkatan->hide();
    layout->addWidget(top.Header);

    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto *choice = new QVBoxLayout;
    row->addLayout(choice);
    top.choiceRow = new QHBoxLayout;
    choice->addLayout(top.choiceRow);
    top.cmbAngkatan = new QComboBox(window);
    top.cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    FillYearComboFrom(top.cmbAngkatan, 2011);
    top.choiceRow->addWidget(new QLabel(QStringLiteral("ANGKATAN"), window));
    top.choiceRow->addWidget(top.cmbAngkatan);
    top.buttons = new QHBoxLayout;
    choice->addLayout(top.buttons);
    auto *hint = new QLabel(QStringLiteral("Klik ganda pada baris untuk melihat detail tagihan"), window);
    hint->setObjectName(QStringLiteral("lblHint"));
    choice->addWidget(hint);

    top.payment = makePaymentWindowBox(window, days);
    top.btnPayment = makeButton(top.payment.group, "btnExport", paymentButton);
    top.payment.group->layout()->addWidget(top.btnPayment);
    row->addWidget(top.payment.group);
    row->addStretch();
    return top;
}

TBillFileDialog::TBillFileDialog(QWidget *opener, const QString &name, const QString &caption) : QDialog(opener)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(900, 500);
    auto *layout = new QVBoxLayout(this);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnExport = makeButton(this, "btnExport", QStringLiteral("&Export"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addStretch();
    buttons->addWidget(btnExport);
    buttons->addWidget(btnTutup);
    // The grid starts with its header row and one empty data row before the subclass fills it, so
    // a fill that finds no bills leaves a grid that billRowCount counts as empty.
    ResetBillFileGrid(Grid);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    // ExportFile runs while the lambda's arguments are built, so a thrown refusal stops the call
    // before ShowMsgWithPath is reached.
    onSignal(btnExport, &QPushButton::clicked, this,
             [this] { ShowMsgWithPath(QStringLiteral("DATA TELAH DI EXPORT PADA "), ExportFile(), 1); });
}

QString TBillFileDialog::ExportFile()
{
    const QString path = SaveBillUploadFile(Grid, fileName());
    // The button is disabled only after the write returns, so a refused write leaves "&Export"
    // enabled for a retry of the unchanged grid.
    btnExport->setEnabled(false);
    return path;
}
