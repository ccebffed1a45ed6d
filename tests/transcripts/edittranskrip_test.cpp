// Transcript corrections: only the letter of a row graded from the course registrations
// can be chosen again; a change is written with the operator's stamp and recorded by the
// database's own history, which the double-click shows newest first.

#include "tests/transcripts/fixture.h"

#include "grades/nimlookup.h"
#include "grades/unitEditTranskrip.h"
#include "grades/unitTranskripHistori.h"

namespace {

using EditTranskrip = Transcripts;
using EditWindow = TfrmEditTranskrip;

QStringList history(int transkripId)
{
    return testdb::rows(QStringLiteral("select f_nilaihuruf, f_username, f_komputer from t_transkrip_log where "
                                       "f_transkrip_id = %1 order by f_transkriplog_id")
                            .arg(transkripId));
}

TEST_F(EditTranskrip, OnlyTheLetterOfARowGradedFromRegistrationsCanBeChosenAgain)
{
    EditWindow w;
    w.show();
    lookUp(w, "N01");
    ASSERT_EQ(gridRows(w.Grid, 1, 8), QStringList({"9601|U101|ALJABAR|2|2024/2025|1|C|KRS",
                                                   "9602|U201|CITRA|3|2020/2021|1|B|PENYETARAAN",
                                                   "9603|U102|BAHASA|2|2024/2025|2|A|KRS"}));
    const struct {
        int row;
        bool letter;
    } cases[] = {{1, true}, {2, false}, {3, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(editableCell(w.Grid, EditWindow::ColNilai, c.row), c.letter) << c.row;
        for (int col : {2, 3, 5, int(EditWindow::ColAsal), int(EditWindow::ColUser)})
            EXPECT_FALSE(editableCell(w.Grid, col, c.row)) << c.row << ":" << col;
    }
    // A changed number forgets the student and empties the list.
    w.Lookup->edtNIM->setText(QStringLiteral("N0"));
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_EQ(w.Lookup->studentId(), "");
}

TEST_F(EditTranskrip, AChangedLetterIsWrittenWithTheStampAndTheDatabaseRecordsIt)
{
    EXPECT_EQ(history(9601), QStringList({"C|EVALUASI|"})); // the row's first letter
    EditWindow w;
    w.show();
    lookUp(w, "N01");
    chooseScore(w.Grid, EditWindow::ColNilai, 1, QStringLiteral("B"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nilaihuruf, f_username, f_komputer, f_tanggalupdate > "
                                          "'2025-01-10' from t_transkrip where f_transkrip_id = 9601")),
              QStringList({"B|admin|UJI|t"}));
    EXPECT_EQ(gridRows(w.Grid, EditWindow::ColNilai, EditWindow::ColKomputer).first(), "B|KRS|admin|UJI");
    EXPECT_FALSE(w.Grid->Cells(EditWindow::ColTanggal, 1).isEmpty());
    EXPECT_EQ(history(9601), QStringList({"C|EVALUASI|", "B|admin|UJI"}));

    // The same letter again writes nothing.
    testdb::exec(QStringLiteral("update t_transkrip set f_username = 'lain' where f_transkrip_id = 9601"));
    chooseScore(w.Grid, EditWindow::ColNilai, 1, QStringLiteral("B"));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_username from t_transkrip where f_transkrip_id = 9601")), "lain");
    EXPECT_EQ(history(9601).size(), 2);

    // The empty entry writes an empty letter, and the row stays listed.
    chooseScore(w.Grid, EditWindow::ColNilai, 1, QString());
    EXPECT_EQ(testdb::value(QStringLiteral("select '[' || f_nilaihuruf || ']' from t_transkrip where f_transkrip_id = "
                                           "9601")),
              "[]");
    EXPECT_EQ(history(9601).last(), "|admin|UJI");
    w.LoadTranskrip();
    EXPECT_EQ(column(w.Grid, 3), QStringList({"ALJABAR", "CITRA", "BAHASA"}));
    EXPECT_EQ(w.Grid->Cells(EditWindow::ColNilai, 1), "");
}

TEST_F(EditTranskrip, ADoubleClickShowsTheRowsLettersNewestFirstButNotOnTheLetter)
{
    testdb::exec(QStringLiteral(
        "update t_transkrip set f_nilaihuruf = 'B', f_username = 'koreksi', f_tanggalupdate = '2025-02-01 10:00' "
        "where f_transkrip_id = 9601"));
    EditWindow w;
    w.show();
    lookUp(w, "N01");
    QStringList shown;
    ModalScripts scripts;
    scripts.on<TfrmHistoriTranskrip>(QStringLiteral("TfrmHistoriTranskrip"), [&](TfrmHistoriTranskrip &h) {
        EXPECT_EQ(h.windowTitle(), "Histori Perubahan Nilai");
        shown = gridRows(h.Grid, 1, 4);
        // The letter column is shown, as wide as its header at least.
        EXPECT_FALSE(h.Grid->isColumnHidden(1));
        EXPECT_GT(h.Grid->ColWidths(1), 0);
    });
    doubleClickRow(w.Grid, 1, 3);
    EXPECT_EQ(shown, QStringList({"B|koreksi||01 Feb 2025 10:00", "C|EVALUASI||10 Jan 2025 08:00"}));

    shown.clear();
    doubleClickRow(w.Grid, 1, EditWindow::ColNilai);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
