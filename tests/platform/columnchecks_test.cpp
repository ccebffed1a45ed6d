// A field refused for its column gets the focus on the page it stands on: a stack's page
// or a tab out of view is brought to the front first, for the checks of a form and for a
// record dialog's alike.

#include "platform/columnchecks.h"
#include "platform/recorddialog.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class ColumnChecksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec("create table t_contoh_halaman (f_kode varchar(3))");
    }
    void SetUp() override { resetSession(); }
};

// Two pages, the field on the second, the first in front.
struct Pages {
    QWidget *pages;
    QLineEdit *field;
    std::function<QWidget *()> front;
};

Pages twoPages(QWidget *parent, bool tabs)
{
    auto *first = new QWidget;
    auto *second = new QWidget;
    auto *field = new QLineEdit;
    auto *form = new QFormLayout(second);
    form->addRow("Kode", field);
    if (tabs) {
        auto *t = new QTabWidget(parent);
        t->addTab(first, "SATU");
        t->addTab(second, "DUA");
        return {t, field, [t] { return t->currentWidget(); }};
    }
    auto *s = new QStackedWidget(parent);
    s->addWidget(first);
    s->addWidget(second);
    return {s, field, [s] { return s->currentWidget(); }};
}

class TfrmHalaman1 : public TRecordDialog {
public:
    explicit TfrmHalaman1(bool tabs) : TRecordDialog({0, {}}), pages(twoPages(this, tabs))
    {
        form()->addRow(pages.pages);
        checkColumn(pages.field, "t_contoh_halaman", "f_kode");
    }
    Pages pages;
};

} // namespace

TEST_F(ColumnChecksTest, TheRefusedFieldsPageComesToTheFrontWithTheFocus)
{
    for (const bool tabs : {false, true}) {
        for (const bool recordDialog : {false, true}) {
            SCOPED_TRACE(std::string(tabs ? "tabs" : "stack") + (recordDialog ? " in a record dialog" : " in a form"));
            testDialogs().reset();
            std::unique_ptr<QWidget> window;
            Pages pages;
            if (recordDialog) {
                auto *dlg = new TfrmHalaman1(tabs);
                window.reset(dlg);
                pages = dlg->pages;
            } else {
                window = std::make_unique<QWidget>();
                auto *layout = new QVBoxLayout(window.get());
                pages = twoPages(window.get(), tabs);
                layout->addWidget(pages.pages);
            }
            window->show();
            pages.field->setText("ABCD");
            ASSERT_NE(pages.front(), pages.field->parentWidget());
            if (recordDialog) {
                static_cast<TfrmHalaman1 *>(window.get())->btnSimpan()->click();
            } else {
                TColumnChecks checks;
                checks.add(pages.field, QString(), "t_contoh_halaman", "f_kode");
                EXPECT_FALSE(checks.pass());
            }
            EXPECT_EQ(testDialogs().texts(), QStringList{"KODE TERLALU PANJANG (PALING BANYAK 3 KARAKTER)"});
            EXPECT_EQ(pages.front(), pages.field->parentWidget());
            EXPECT_TRUE(pages.field->isVisible());
            EXPECT_EQ(window->focusWidget(), pages.field);
            EXPECT_EQ(testdb::value("select count(*) from t_contoh_halaman"), "0");
        }
    }
}

// A whole number that no column holds (a stored function's argument) is checked as an
// integer column's is, and an empty text is no number; the field is named by its label.
TEST_F(ColumnChecksTest, AWholeNumberOfNoColumnIsRefusedNamingItsField)
{
    QWidget window;
    auto *form = new QFormLayout(&window);
    auto *field = new QLineEdit;
    auto *other = new QLineEdit;
    form->addRow("Jumlah Formulir :", field);
    form->addRow("Lain", other);
    window.show();
    const struct {
        const char *typed;
        const char *told; // empty when the text is taken
    } cases[] = {
        {"30000", ""},
        {" 12 ", ""},
        {"-5", ""},
        {"15x00", "JUMLAH FORMULIR HARUS BERUPA ANGKA"},
        {"1.5", "JUMLAH FORMULIR HARUS BERUPA ANGKA"},
        {"", "JUMLAH FORMULIR HARUS BERUPA ANGKA"},
        {"2147483648", "JUMLAH FORMULIR TERLALU BESAR"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        testDialogs().reset();
        field->setText(c.typed);
        other->setFocus();
        const bool taken = checkWholeNumber(field);
        EXPECT_EQ(taken, QByteArray(c.told).isEmpty());
        EXPECT_EQ(testDialogs().texts(), taken ? QStringList{} : QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(window.focusWidget(), taken ? other : field);
    }
}
