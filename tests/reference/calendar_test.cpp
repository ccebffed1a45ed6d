// The activity calendar keeps no activity without a name and none that ends before it
// starts: the save is refused naming the field, with the focus on it, and nothing is stored.

#include "database/loginstate.h"
#include "reference/unitKalender1.h"
#include "tests/support/gui.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test connects once per suite, then starts a fresh session and an empty activity table, so a
// row count after a save shows exactly what that save stored.
class Calendar : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override
    {
        resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("UJI")});
        testdb::exec(QStringLiteral("delete from web_calendar"));
    }
};

// One scenario: the name and dates typed, the one message expected, and the object name of the
// field that must end up with the focus.
struct CalendarCase {
    const char *what;
    const char *name;
    QDate from, to;
    // An empty field name goes with an empty message, for the case that saves.
    const char *told; // empty: stored
    const char *field;
};

TEST_F(Calendar, AnActivityWithoutANameOrEndingBeforeItStartsIsRefused)
{
    const CalendarCase cases[] = {
        {"no name", "  ", QDate(2025, 3, 1), QDate(2025, 3, 5), "NAMA KEGIATAN HARUS DIISI", "edtNama"},
        {"ends before it starts", "UJIAN TULIS", QDate(2025, 3, 5), QDate(2025, 3, 4),
         "TANGGAL AKHIR KEGIATAN TIDAK BOLEH SEBELUM TANGGAL MULAI KEGIATAN", "edtTglAkhir"},
        {"one day", "UJIAN TULIS", QDate(2025, 3, 5), QDate(2025, 3, 5), "", ""},
    };
    for (const CalendarCase &c : cases) {
        SCOPED_TRACE(c.what);
        testDialogs().reset();
        TfrmKalender1 d(RecordKey{0, QString()});
        d.show();
        d.edtNama->setText(QString::fromLatin1(c.name));
        d.edtTglMulai->setDate(c.from);
        d.edtTglAkhir->setDate(c.to);
        d.btnSimpan()->click();
        const QString stored = testdb::value(QStringLiteral("select count(*) from web_calendar"));
        // An empty told string has the terminator as its first character, which marks the case
        // that must save.
        if (*c.told == 0) {
            EXPECT_TRUE(testDialogs().texts().isEmpty());
            // The count builds up over the loop, since SetUp runs once per test. The saving case
            // is last, so each refused case before it still reads "0".
            EXPECT_EQ(stored, QStringLiteral("1"));
            continue;
        }
        EXPECT_EQ(testDialogs().texts(), QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(stored, QStringLiteral("0"));
        QWidget *focus = d.focusWidget();
        // An ASSERT failure here ends the whole test, not only this case.
        ASSERT_NE(focus, nullptr);
        // A composite field such as a date edit may give the focus to an inner child, so that
        // child's parent also counts as the field.
        EXPECT_TRUE(focus->objectName() == QLatin1String(c.field) || focus->parentWidget()->objectName() == QLatin1String(c.field))
            << focus->objectName().toStdString();
    }
}

} // namespace
