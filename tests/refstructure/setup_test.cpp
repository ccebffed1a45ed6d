// Curricula, graduate predicates, the legal body, and the commands that open the
// structure windows.

#include "app/commands.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "reference/unitBadanHukum.h"
#include "reference/unitGelarLulusan.h"
#include "reference/unitKurikulum.h"
#include "tests/refstructure/fixture.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

using SetupTest = StructureTest;

// --- commands ------------------------------------------------------------------------------

TEST_F(SetupTest, EveryStructureCommandOpensItsRealWindow)
{
    // Each entry pairs a menu handler name with the object name and caption its window must carry,
    // compared as "instance/caption".
    struct Case {
        const char *handler;
        const char *instance;
        const char *caption;
    };
    const Case cases[] = {
        {"MN9_2_1Click", "frmBadanHukum", "Badan Hukum PT"},
        {"MN9_2_5Click", "frmFakultas", "Setup Fakultas"},
        {"MN9_2_6Click", "frmJurusan", "Setup Jurusan"},
        {"MN9_2_7Click", "frmProgdi", "Setup Program Studi"},
        {"MN9_2_8Click", "frmGelarLulusan", "Setup Predikat Lulusan"},
        {"MN9_2_9Click", "frmKurikulum", "Setup Kurikulum"},
    };
    // Commands of kind Mdi are run against this window, so it gets an MDI area as its central
    // widget.
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    CommandDispatcher dispatcher(&main);
    // Handlers on this list open placeholder windows, and none of the structure commands may be
    // among them.
    const QStringList placeholders = CommandDispatcher::notYetBuilt();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.handler);
        EXPECT_FALSE(placeholders.contains(QString::fromLatin1(c.handler)));
        QString opened;
        const Command *cmd = findCommand(QString::fromLatin1(c.handler));
        ASSERT_NE(cmd, nullptr);
        // An Mdi command returns its window and leaves it open. Any other kind is shown modally,
        // so its window can only be reached inside a queued step.
        if (cmd->kind == OpenKind::Mdi) {
            QWidget *w = dispatcher.run(*cmd);
            ASSERT_NE(w, nullptr);
            // A placeholder window carries this property, so the real window must not.
            EXPECT_FALSE(w->property(PlaceholderProperty).isValid());
            opened = w->objectName() + QLatin1Char('/') + w->windowTitle();
            // A second command brings the same window forward.
            EXPECT_EQ(dispatcher.run(*cmd), w);
        } else {
            // The step captures opened by reference, which lets it record the window before
            // returning 0 to close the dialog.
            onModal([&](QWidget *w) {
                EXPECT_FALSE(w->property(PlaceholderProperty).isValid());
                opened = w->objectName() + QLatin1Char('/') + w->windowTitle();
                return 0;
            });
            // The queued step runs during this call and fills opened before it returns.
            dispatcher.run(*cmd);
        }
        // If no window was reached, opened stays empty and this comparison fails.
        EXPECT_EQ(opened, QString::fromLatin1(c.instance) + QLatin1Char('/') + QString::fromLatin1(c.caption));
    }
    // This check sits outside the loop because only this handler's placeholder status is asserted,
    // not the window it opens.
    EXPECT_FALSE(placeholders.contains(QStringLiteral("MN9_5_1Click"))); // a code table
}

// --- curricula -----------------------------------------------------------------------------

TEST_F(SetupTest, CurriculaAreAddedAndDeletedButNotEdited)
{
    // One curriculum exists and is marked as the default, so the added one can be seen to be saved
    // as non-default.
    testdb::exec(QStringLiteral("insert into t_kurikulum (f_kurikulum, f_default) values ('2008', '1')"));
    TfrmKurikulum w;
    // The grid is read from column 0 to column 1, joined by "|".
    EXPECT_EQ(gridRows(w.Grid, 0, 1), QStringList{QStringLiteral("1|2008")});
    EXPECT_GT(w.Grid->ColWidths(1), 0); // the name is its own key, shown

    // Enter and double-click open nothing.
    w.Grid->setCurrentCell(1, 1);
    // Enter opens nothing here, unlike the predicate window, where Enter opens the edit dialog.
    pressEnter(w.Grid);
    EXPECT_TRUE(modalShown.isEmpty());

    // An empty name saves nothing and says nothing; a long one cannot be typed.
    onModal([&](QWidget *dlg) {
        // This step runs inside the add dialog that btnTambah opens further down.
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Edit Kurikulum"));
        auto *edt = child<QLineEdit>(dlg, "edtKurikulum");
        // A name of blanks only must be neither accepted nor reported; messages() confirms the
        // silence after the dialog closes.
        edt->setText(QStringLiteral("   "));
        clickButton(dlg, "btnSimpan");
        EXPECT_NE(asDialog(dlg)->result(), QDialog::Accepted);
        edt->clear();
        // Typing goes through key events, so the field's length limit drops the sixth character
        // and "K2013X" becomes "K2013".
        QTest::keyClicks(edt, QStringLiteral("K2013X"));
        EXPECT_EQ(edt->text(), QStringLiteral("K2013"));
        clickButton(dlg, "btnSimpan");
        // This returns the result set by the second save, which was accepted, so the add goes
        // through.
        return asDialog(dlg)->result();
    });
    clickButton(&w, "btnTambah");
    EXPECT_TRUE(messages().isEmpty());
    // Column 1 alone is read, ordered by name: "2008" comes before "K2013".
    EXPECT_EQ(gridRows(w.Grid, 1, 1), (QStringList{"2008", "K2013"}));
    // The new curriculum is stored with f_default 0, even though no choice was made in the dialog.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_default from t_kurikulum where f_kurikulum = 'K2013'")),
              QStringLiteral("0"));

    // This selects column 1 of row 1, the "2008" entry, as the single remaining "K2013" after the
    // delete shows.
    w.Grid->setCurrentCell(1, 1);
    // The next confirmation box is answered yes, so Delete goes ahead without a real prompt.
    testDialogs().confirmAnswers = {true};
    pressKey(w.Grid, Qt::Key_Delete);
    EXPECT_EQ(gridRows(w.Grid, 1, 1), QStringList{QStringLiteral("K2013")});
}

// A curriculum that exists is refused on its field, as the field's checks refuse: a warning
// naming the curriculum, the focus back in the field from the button that saved, the dialog
// open.
TEST_F(SetupTest, ADuplicateCurriculumIsRefusedOnItsField)
{
    testdb::exec(QStringLiteral("insert into t_kurikulum (f_kurikulum) values ('2008')"));
    TfrmKurikulum w;
    onModal([&](QWidget *dlg) {
        auto *edt = child<QLineEdit>(dlg, "edtKurikulum");
        edt->setText(QStringLiteral("2008"));
        // The operator clicks "&Simpan", which takes the focus from the field.
        auto *save = child<QPushButton>(dlg, "btnSimpan");
        // Focus is moved onto the button as a real click would move it, so the later check proves
        // that the refusal puts it back in the field.
        save->setFocus();
        EXPECT_EQ(dlg->focusWidget(), save);
        clickButton(dlg, "btnSimpan");
        // A refused save leaves the dialog open and not accepted.
        EXPECT_NE(asDialog(dlg)->result(), QDialog::Accepted);
        EXPECT_EQ(dlg->focusWidget(), edt)
            << (dlg->focusWidget() ? dlg->focusWidget()->objectName().toStdString() : "none");
        // The still-open dialog is closed with 0, so nothing is added.
        return 0;
    });
    clickButton(&w, "btnTambah");
    // Exactly one dialog was shown: the warning. Closing the dialog adds no second message.
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("message"));
    EXPECT_EQ(testDialogs().shown[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(testDialogs().shown[0].text, QStringLiteral("KURIKULUM 2008 SUDAH ADA"));
    // There is still only one "2008" row, so the duplicate was not stored.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_kurikulum where f_kurikulum = '2008'")),
              QStringLiteral("1"));
}

// --- graduate predicates -----------------------------------------------------------------

TEST_F(SetupTest, PredicateChecksComeInOrder)
{
    // Each case leaves one field blank, as a space or as empty text, fills the others, and names
    // the single message it expects.
    struct Case {
        const char *lower, *upper, *predicate, *message;
    };
    const Case cases[] = {
        {" ", "4.00", "CUM LAUDE", "BATAS BAWAH IPK MASIH KOSONG"},
        {"3.51", "", "CUM LAUDE", "BATAS ATAS IPK MASIH KOSONG"},
        {"3.51", "4.00", " ", "PREDIKAT LULUSAN MASIH KOSONG"},
    };
    // One window serves all the cases; each case queues its own step and clicks add again.
    TfrmGelarLulusan w;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        // Clearing the recorded dialogs lets each case see only its own message.
        testDialogs().reset();
        onModal([&](QWidget *dlg) {
            child<QLineEdit>(dlg, "edtBatasBawahIPK")->setText(QString::fromLatin1(c.lower));
            child<QLineEdit>(dlg, "edtBatasAtasIPK")->setText(QString::fromLatin1(c.upper));
            child<QLineEdit>(dlg, "edtPredikat")->setText(QString::fromLatin1(c.predicate));
            // A refused save keeps the dialog unaccepted; returning that result cancels the add.
            clickButton(dlg, "btnSimpan");
            return asDialog(dlg)->result();
        });
        clickButton(&w, "btnTambah");
        // Each case expects exactly one message, so a blank field stops the save at the first
        // check it fails.
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
    }
    // None of the cases stored a row.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_predikatlulusan")), QStringLiteral("0"));
}

TEST_F(SetupTest, PredicatesAreAddedEditedListedByLowerBoundAndDeleted)
{
    // The row with id 1 is edited and then deleted later, found by that id in column 1.
    testdb::exec(QStringLiteral(
        "insert into t_predikatlulusan (f_predikat_id, f_batasipkbawah, f_batasipkatas, f_predikat, f_predikat_eng) "
        "values (1, 3.51, 4.00, 'DENGAN PUJIAN', 'CUM LAUDE');"
        "select fn_syncidentity('t_predikatlulusan', 'f_predikat_id')"));
    TfrmGelarLulusan w;
    onModal([&](QWidget *dlg) {
        auto *lower = child<QLineEdit>(dlg, "edtBatasBawahIPK");
        // Digits and the decimal point only; the comma is dropped; four characters at most.
        QTest::keyClicks(lower, QStringLiteral("2,76x9"));
        EXPECT_EQ(lower->text(), QStringLiteral("2769"));
        lower->clear();
        QTest::keyClicks(lower, QStringLiteral("2.76"));
        QTest::keyClicks(child<QLineEdit>(dlg, "edtBatasAtasIPK"), QStringLiteral("3.50"));
        // The input is lowercase, yet the grid and the database hold it in uppercase, as the
        // checks below show.
        QTest::keyClicks(child<QLineEdit>(dlg, "edtPredikat"), QStringLiteral("sangat memuaskan"));
        QTest::keyClicks(child<QLineEdit>(dlg, "edtPredikat_Eng"), QStringLiteral("very satisfactory"));
        clickButton(dlg, "btnSimpan");
        return asDialog(dlg)->result();
    });
    clickButton(&w, "btnTambah");
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    // Columns 2 to 4 hold the lower bound, the upper bound and the predicate, ordered by lower
    // bound: 2.76 comes before 3.51.
    EXPECT_EQ(gridRows(w.Grid, 2, 4), (QStringList{"2.76|3.50|SANGAT MEMUASKAN", "3.51|4.00|DENGAN PUJIAN"}));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_predikat_eng from t_predikatlulusan where f_batasipkbawah = 2.76")),
              QStringLiteral("VERY SATISFACTORY"));

    // findRow looks for id "1" in column 1, and the cursor goes to column 2 of that row.
    w.Grid->setCurrentCell(2, findRow(w.Grid, 1, QStringLiteral("1")));
    onModal([&](QWidget *dlg) {
        // The edit dialog opens filled from the stored row, English text included.
        EXPECT_EQ(child<QLineEdit>(dlg, "edtBatasAtasIPK")->text(), QStringLiteral("4.00"));
        EXPECT_EQ(child<QLineEdit>(dlg, "edtPredikat_Eng")->text(), QStringLiteral("CUM LAUDE"));
        // Only the lower bound changes, from 3.51 to 3.60.
        child<QLineEdit>(dlg, "edtBatasBawahIPK")->setText(QStringLiteral("3.60"));
        clickButton(dlg, "btnSimpan");
        return asDialog(dlg)->result();
    });
    // Enter opens the edit dialog for the current row.
    pressEnter(w.Grid);
    EXPECT_EQ(testdb::value(QStringLiteral("select f_batasipkbawah from t_predikatlulusan where f_predikat_id = 1")),
              QStringLiteral("3.60"));
    // The lookup functions follow the new bounds: 3.55 lies above 3.50 and below 3.60, so it falls
    // in no range and yields nothing.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_predikatlulusan_ind(3.55)")), QString());
    // 3.5 equals the upper bound of the 2.76 to 3.50 range, so the bound itself counts as inside.
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_predikatlulusan_eng(3.5)")), QStringLiteral("VERY SATISFACTORY"));

    // The row is found again by its id rather than by its earlier position.
    w.Grid->setCurrentCell(2, findRow(w.Grid, 1, QStringLiteral("1")));
    testDialogs().confirmAnswers = {true};
    pressKey(w.Grid, Qt::Key_Delete);
    // Reading only the predicate column shows that one row is left.
    EXPECT_EQ(gridRows(w.Grid, 4, 4), QStringList{QStringLiteral("SANGAT MEMUASKAN")});
}

// --- legal body ----------------------------------------------------------------------------

TEST_F(SetupTest, TheLegalBodyIsCreatedWhenMissingAndUpdatedAfterwards)
{
    {
        // No row is stored yet, so this first window opens with empty fields.
        TfrmBadanHukum w;
        EXPECT_TRUE(w.edtNamaPT->text().isEmpty());
        w.edtKode->setText(QStringLiteral("0050123"));
        w.edtNamaPT->setText(QStringLiteral("INSTITUT VODAR WIYATA"));
        // The date is set and its userDateChanged signal is emitted by hand with the same date;
        // the text field then shows it as 14/08/1982.
        w.timeAkta->setDate(QDate(1982, 8, 14));
        Q_EMIT w.timeAkta->userDateChanged(QDate(1982, 8, 14));
        EXPECT_EQ(w.edtTglAkta->text(), QStringLiteral("14/08/1982"));
        clickButton(&w, "btnSimpan");
        // With no row stored, saving inserts one and accepts the window.
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // The confirmation date was never set, so it is stored as 1899-12-20, the value kept for an
    // empty date.
    EXPECT_EQ(testdb::rows(QStringLiteral(
                  "select f_kodebadanhukum, f_namapt, f_tglaktask, f_tglpengesahan from t_badanhukum")),
              QStringList{QStringLiteral("0050123|INSTITUT VODAR WIYATA|1982-08-14|1899-12-20")});
    {
        TfrmBadanHukum w;
        // A new window loads the stored row back into its fields.
        EXPECT_EQ(w.edtNamaPT->text(), QStringLiteral("INSTITUT VODAR WIYATA"));
        EXPECT_EQ(w.edtTglAkta->text(), QStringLiteral("14/08/1982"));
        // The placeholder date of an empty date is never shown.
        EXPECT_EQ(w.edtTglSah->text(), QString());
        // A double-click on the date, or on its picker, empties it.
        QTest::mouseDClick(w.edtTglAkta, Qt::LeftButton);
        // After the double-click the deed date is empty, and saving stores it as the empty-date
        // value again.
        EXPECT_EQ(w.edtTglAkta->text(), QString());
        w.edtKota->setText(QStringLiteral("KARSAPURA"));
        // This second save updates the one row; the query below would return two rows if it added
        // another.
        clickButton(&w, "btnSimpan");
    }
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_kota, f_tglaktask from t_badanhukum")),
              QStringList{QStringLiteral("KARSAPURA|1899-12-20")});
    // A third window shows the stored empty deed date as blank.
    TfrmBadanHukum w;
    EXPECT_EQ(w.edtTglAkta->text(), QString());
}

TEST_F(SetupTest, TheLegalBodyPickersStartAtTheStoredDateAndTakeTheDateTheyShow)
{
    // The confirmation date is stored as the empty-date value, so its picker has no real date to
    // start from.
    testdb::exec(QStringLiteral("insert into t_badanhukum (f_kodebadanhukum, f_tglaktask, f_tglpengesahan) "
                                "values ('0050123', '1982-08-14', '1899-12-20')"));
    TfrmBadanHukum w;
    // The deed picker starts at the stored date.
    EXPECT_EQ(w.timeAkta->date(), QDate(1982, 8, 14));
    // The operator picks the date the empty field's picker shows: it is taken.
    const QDate shown = w.timePengesahan->date();
    // The calendar's clicked signal is emitted directly, as a click on the shown day would emit
    // it.
    Q_EMIT w.timePengesahan->calendarWidget()->clicked(shown);
    EXPECT_EQ(w.edtTglSah->text(), shown.toString(QStringLiteral("dd/MM/yyyy")));
    clickButton(&w, "btnSimpan");
    // Both dates are saved: the deed date unchanged and the picked date in ISO form.
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_tglaktask, f_tglpengesahan from t_badanhukum")),
              QStringList{QStringLiteral("1982-08-14|") + shown.toString(QStringLiteral("yyyy-MM-dd"))});
}

TEST_F(SetupTest, CancellingTheLegalBodyStoresNothing)
{
    TfrmBadanHukum w;
    w.edtNamaPT->setText(QStringLiteral("TIDAK"));
    // btnBatal closes the window with nothing written, even though a name was typed.
    clickButton(&w, "btnBatal");
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_badanhukum")), QStringLiteral("0"));
}

} // namespace
