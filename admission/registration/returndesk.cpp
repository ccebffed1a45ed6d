/*
 * Builds the shared frame of the two return desks. The constructor sets up the header and the page
 * stack, the desk lays out its receipt page from beginReceiptPage and addShownFields, and
 * finishDesk adds both pages, fills the study groups and wires the lookup. Typing a number or
 * choosing a group runs edtNomorChange, which clears through the desk's clearReceipt. The search
 * button clears again and then calls the desk's lookupReceipt, which can use receiptNumberReady
 * and showReceipt. The entry panel calls back through the ApplicantPanelDesk overrides.
 */
#include "admission/registration/returndesk.h"

#include "database/datamodule.h"
#include "database/dataset.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TReturnDesk::TReturnDesk(QWidget *parent, const char *instance, const QString &caption) : QWidget(parent)
{
    layout_ = beginWorkingWindow(this, instance, caption);
    setAutoFillBackground(true);
    Header = new TAdmissionHeader(this);
    // An alias of the header's label, so finishDesk can write the year into it.
    txtAngkatan = Header->txtAngkatan;
    layout_->addWidget(Header);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    layout_->addWidget(Notebook1, 1);
    // The window is deleted on close, so closeDesk destroys the desk together with its panel.
    setAttribute(Qt::WA_DeleteOnClose);
}

QWidget *TReturnDesk::beginReceiptPage()
{
    auto *page = new QWidget(Notebook1);
    cmbKelompokStudi = new TColumnComboBox(page, QStringLiteral("cmbKelompokStudi"));
    edtNomor = makeEdit(page, "edtNomor", 6);
    btnCari = makeButton(page, "btnCari", QStringLiteral("&ENTER "));
    btnEntri = makeButton(page, "btnEntri", QStringLiteral("Edit Data Camaru >>>"));
    txtJamServer = new QLabel(page);
    txtJamServer->setObjectName(QStringLiteral("txtJamServer"));
    return page;
}

void TReturnDesk::addShownFields(QWidget *box, QGridLayout *grid, std::initializer_list<ShownField> fields)
{
    int i = 0;
    for (const ShownField &f : fields) {
        *f.edit = makeEdit(box, f.name);
        (*f.edit)->setReadOnly(true);
        // Two fields per row: field i goes to row i / 2, its label to column (i % 2) * 2 and the
        // edit next to it; the third field lands at row 1, columns 0 and 1.
        grid->addWidget(new QLabel(QString::fromLatin1(f.label), box), i / 2, (i % 2) * 2);
        grid->addWidget(*f.edit, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
}

void TReturnDesk::finishDesk(QWidget *receiptPage, TApplicantPanel::Kind kind, const QList<QLineEdit *> &numbers)
{
    // The receipt page is added first and becomes index 0, the page that showReceiptPage and
    // clearReceiptFields select; the panel becomes index 1.
    Notebook1->addWidget(receiptPage);
    Entry = new TApplicantPanel(Notebook1, *this, kind);
    Notebook1->addWidget(Entry);
    lblFilename = new QLabel(this);
    lblFilename->setObjectName(QStringLiteral("lblFilename"));
    layout_->addWidget(lblFilename);

    // Needs lblFilename, created just above.
    refreshFileLine();
    FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
    txtJamServer->setText(FormatDateTime(ServerDateFormat, GetServerTime()));
    setTextColour(txtJamServer, Qt::blue);
    txtAngkatan->setText(AdmissionYear());
    Notebook1->setCurrentIndex(0);
    btnEntri->setVisible(false);

    // textChanged runs edtNomorChange on every keystroke, so the shown receipt is cleared while
    // typing; Enter clicks the search button.
    for (QLineEdit *e : numbers) {
        onSignal(e, &QLineEdit::textChanged, this, [this] { edtNomorChange(); });
        onSignal(e, &QLineEdit::returnPressed, this, [this] { btnCari->click(); });
    }
    onSignal(cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { edtNomorChange(); });
    // Clearing first means the lookup starts from an empty desk.
    onSignal(btnCari, &QPushButton::clicked, this, [this] {
        clearReceipt();
        lookupReceipt();
    });
}

void TReturnDesk::showReceiptPage()
{
    Notebook1->setCurrentIndex(0);
}

void TReturnDesk::clearReceiptNumber()
{
    edtNomor->clear();
}

int TReturnDesk::studyGroupIndex() const
{
    return cmbKelompokStudi->ItemIndex();
}

void TReturnDesk::closeDesk()
{
    close();
}

QString TReturnDesk::studyGroupCode() const
{
    // The code lives in the tooltip of edtBidangStudi, set by showReceipt and emptied by
    // clearReceiptFields.
    return edtBidangStudi->toolTip();
}

void TReturnDesk::refreshFileLine()
{
    lblFilename->setText(QStringLiteral("FILE DATA : ") + OmrFileDaftar);
}

void TReturnDesk::edtNomorChange()
{
    refreshFileLine();
    clearReceipt();
    QPalette p = palette();
    // Group position 1 colours the window (255,128,64); any other position gives (128,128,255).
    p.setColor(QPalette::Window, cmbKelompokStudi->ItemIndex() == 1 ? QColor(255, 128, 64) : QColor(128, 128, 255));
    setPalette(p);
    // Nothing in this class enables the group again.
    cmbKelompokStudi->setEnabled(false);
}

void TReturnDesk::clearReceiptFields()
{
    setTextColour(txtJamServer, Qt::blue);
    btnEntri->setVisible(false);
    Notebook1->setCurrentIndex(0);
    // edtNomor is left as typed, so the operator keeps the number being entered.
    for (QLineEdit *e : {edtNomorFormulir, edtAngkatan, edtBidangStudi})
        e->clear();
    Entry->setReceipt(QString());
    edtBidangStudi->setToolTip(QString());
}

bool TReturnDesk::receiptNumberReady()
{
    const QString nomor = edtNomor->text();
    // The blank test trims, the length test does not: "12345" is refused with the length message,
    // while " 12345" passes with six characters.
    if (!nomor.trimmed().isEmpty() && nomor.size() > 5)
        return true;
    ShowMsg(nomor.trimmed().isEmpty() ? QStringLiteral("Masukkan No Kwitansi Pendaftaran")
                                      : QStringLiteral("Panjang No Kwitansi 6 Karakter"),
            0);
    edtNomor->setFocus();
    return false;
}

void TReturnDesk::showReceipt(const Dataset &row)
{
    const QString nomor = row.FieldByName(QStringLiteral("f_nomorkwitansi")).asString();
    edtNomorFormulir->setText(nomor);
    Entry->setReceipt(nomor);
    edtAngkatan->setText(row.FieldByName(QStringLiteral("f_angkatan")).asString());
    edtBidangStudi->setText(row.FieldByName(QStringLiteral("fn_kelompokstudi")).asString());
    // The code goes into the tooltip while the field shows the name, which studyGroupCode reads
    // back.
    edtBidangStudi->setToolTip(row.FieldByName(QStringLiteral("f_kelompokstudi")).asString());
}
