// The acceptance and result windows on the real database: the regular list and its
// cancel, the reserve window's automatic pick, locks and save, the non-regular windows'
// range and withdrawal, the ranking, score and not-accepted lists, the BLK placement,
// what the lists hand to the information dialog, and the templates as PDF text.

#include "admission/registration/applicantinfo.h"
#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "admission/selection/unitPenerimaanCamaru.h"
#include "admission/selection/unitPenerimaanCamaruBLK.h"
#include "admission/selection/unitPenerimaanCamaruCadangan.h"
#include "admission/selection/unitRangkingCamaruLists.h"
#include "database/errors.h"
#include "platform/columncombo.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "tests/acceptance/fixture.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printto.h"

#include <QLineEdit>
#include <QSpinBox>

#include <functional>

namespace {

using Windows = Acceptance;

// Records what the lists hand to the information dialog.
struct InfoRecorder {
    // Every request handed to the opener, in the order the lists sent them; a test checks the
    // count to tell whether a double-click opened the dialog at all.
    QList<ApplicantInfoRequest> requests;
    InfoRecorder()
    {
        // The global opener now calls into this object, so the recorder is declared before the
        // window in each test and is destroyed after it.
        setApplicantInfoOpener([this](QWidget *, const ApplicantInfoRequest &r) { requests.append(r); });
    }
    // Putting back an empty opener keeps a later test from calling into a recorder that no longer
    // exists.
    ~InfoRecorder() { setApplicantInfoOpener({}); }
};

QString describe(const ApplicantInfoRequest &r)
{
    // Joins the request's fields with '|'; for applicant 2 of the regular list this is id 2, group
    // R, year 2031, caller 0, birth day 2 % 9 + 1 = 3 shown as 03/05/2013, school S2 and score
    // 2.5.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(r.camaruId)
        .arg(r.kelompok, r.angkatan)
        .arg(r.callerCode)
        .arg(r.lahir, r.kodesmu, r.nilaisttb);
}

void choose(TColumnComboBox *cmb, int col, const QString &text)
{
    // A failed ASSERT here leaves only this helper, not the calling test, which then goes on with
    // the previous selection.
    ASSERT_GE(cmb->selectByColumn(col, text), 0) << text.toStdString();
    // Selecting alone is followed by an explicit chosen signal, so the window reacts as it would
    // to a user's pick of that row.
    Q_EMIT cmb->chosen(cmb->ItemIndex());
}

QStringList tickedIds(const TStringGrid *grid)
{
    QStringList out;
    // The ids come out in grid row order; tests whose expected set does not depend on order sort
    // both sides first.
    for (int r : grid->CheckedRows(TAcceptanceByHand::Check))
        out << grid->Cells(1, r);
    return out;
}

TEST_F(Windows, TheRegularListCancelsTheTickedApplicants)
{
    // Programme 1 (PM) gets 5 morning, 4 evening and 3 reserve places, which the three capacity
    // boxes show side by side as "543".
    capacity(1, 5, 4, 3);
    camaru(1, "1", "'PM', '', ''", "90, null, null, 90", "'PM', 'A', 61, 1");
    camaru(2, "1", "'PL', 'PM', ''", "80, 70, null, 80", "'PM', 'A', 61, 0");
    camaru(3, "1", "'PM', '', ''", "60, null, null, 60", "'PM', 'B', 51, 0"); // another class
    camaru(4, "2", "'PM', '', ''", "60, null, null, 60", "'PM', 'A', 61, 0"); // another location
    camaru(5, "1", "'PM', '', ''", "50, null, null, 50", "'PM', 'A', 61, 2"); // dropped
    rank();
    InfoRecorder info;
    TfrmPenerimaanMhs w;
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    EXPECT_EQ(w.txtKapasitasPagi->text() + w.txtKapasitasSore->text() + w.txtKapasitasCadangan->text(),
              QStringLiteral("543"));
    // Of the class A applicants 1, 2, 4 and 5, the count is 3: applicant 4 at location 2 counts,
    // while the dropped applicant 5 does not.
    EXPECT_EQ(w.txtRekapPagi->text(), QStringLiteral("3")); // every location
    // Column 11 stays hidden while the list is empty and gets a width once the list is loaded.
    EXPECT_EQ(w.Grid->ColWidths(11), 0);
    choose(w.cmbSort, 0, QStringLiteral("NAMA"));
    w.LoadAcceptedList();
    EXPECT_GT(w.Grid->ColWidths(11), 0);
    // Only applicants 1 and 2 are listed: 3 holds class B, 4 registered at location 2 and 5
    // dropped out; applicant 2 shows 70, his PM total, because PM was his second choice.
    EXPECT_EQ(gridRows(w.Grid, 1, 11),
              (QStringList{"1|R0001|NAMA 1|10001|90|TK|TK|PM - TEKNIK MESIN (KELAS PAGI)|1|PM|1",
                           "2|R0002|NAMA 2|10002|70|TK|TK|PM - TEKNIK MESIN (KELAS PAGI)|2|PM|1"}));
    EXPECT_EQ(w.Grid->Cells(14, 1), QStringLiteral("TEKNIK MESIN PAGI KAMPUS INDUK"));

    doubleClickCell(*w.Grid, 3, 2);
    ASSERT_EQ(info.requests.size(), 1);
    EXPECT_EQ(describe(info.requests[0]), QStringLiteral("2|R|2031|0|03/05/2013|S2|2.5"));

    // Ticks only applicant 2's row; the cancel clears his programme, class and placement, while
    // applicant 1, who re-registered, keeps his.
    clickCheckBox(w.Grid, 15, 2);
    w.BatalkanDiTerima1Click();
    EXPECT_EQ(column(w.Grid, 1), QStringList{"1"});
    EXPECT_EQ(w.txtRekapPagi->text(), QStringLiteral("2"));
    EXPECT_EQ(placements().at(1), QStringLiteral("2|-|-|-|0"));
    EXPECT_EQ(placements().at(0), QStringLiteral("1|PM|A|61|1"));
}

// The reserve window's candidates, their boxes and locks by the class they hold.
void reserveCohort(int openRows)
{
    // Applicants 1 (class A) and 3 (class D) already hold a place and come up locked, and 2 is a
    // KG reserve.
    Acceptance::camaru(1, "1", "'PM', '', ''", "99, null, null, 99", "'PM', 'A', 61, 0");  // locked
    Acceptance::camaru(2, "2", "'KG', 'PM', ''", "98, 98, null, 98", "'KG', 'C', null, 0"); // another reserve
    Acceptance::camaru(3, "1", "'PM', '', ''", "97, null, null, 97", "'PM', 'D', null, 0");  // locked
    // The open rows score 90, 89, 88 and so on, so their rank order is their id order starting at
    // 10.
    for (int i = 0; i < openRows; ++i)
        Acceptance::camaru(10 + i, "1", "'PM', '', ''",
                           QStringLiteral("%1, null, null, %1").arg(90 - i).toLatin1().constData());
    Acceptance::rank();
}

TEST_F(Windows, TheAutomaticPickTicksUpToTheReserveCapacity)
{
    reserveCohort(12);
    TfrmPenerimaanMhsCadangan w;
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    w.LoadCandidates();
    // Three locked rows and twelve open ones plus the header row make 16.
    ASSERT_EQ(w.Grid->RowCount(), 16);
    const struct {
        const char *capacity, *accepted;
        int ticked;           // open rows ticked from the top; -1: the conversion error
        bool warning;
    } cases[] = {{"10", "0", 10, false}, {"10", "4", 6, false}, {"10", "10", 0, false}, {"10", "12", 0, false},
                 {"0", "0", 0, true},    {"0", "20", 0, true},  {"", "0", -1, false},  {"10", "x", -1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.capacity) + "/" + c.accepted);
        // Unticking the open rows (flag 0) before each case keeps the ticks of one case from
        // carrying into the next; the locked rows (flag 1) keep theirs.
        for (int r = 1; r < w.Grid->RowCount(); ++r)
            if (w.Grid->Cells(TAcceptanceByHand::Flag, r) == QLatin1String("0"))
                w.Grid->SetCheckBoxState(TAcceptanceByHand::Check, r, false);
        testDialogs().reset();
        w.txtDayaTampung->setText(QLatin1String(c.capacity));
        w.txtKapasitasCadangan->setText(QLatin1String(c.accepted));
        if (c.ticked < 0) {
            EXPECT_THROW(w.btnExportClick(), ConversionError);
            continue;
        }
        w.btnExportClick();
        QStringList expected = {"1", "2", "3"}; // the locked rows stay ticked
        for (int i = 0; i < c.ticked; ++i)
            expected << QString::number(10 + i);
        QStringList got = tickedIds(w.Grid);
        got.sort();
        expected.sort();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(testDialogs().texts(),
                  c.warning ? QStringList{"CADANGAN YANG DITERIMA TELAH MELEBIHI DAYA TAMPUNG, SILAHKAN UBAH SECARA MANUAL"}
                            : QStringList{});
    }
}

// Every registration location ranks from 1, so ranks repeat in the reserve list. When the
// reserve capacity cuts the list inside a tie, the applicant's key decides: the same
// applicants are picked on every Browse, however the rows lie in the table.
TEST_F(Windows, TheAutomaticPickCutsATieByTheApplicantsKeyOnEveryBrowse)
{
    // Ranks 1 and 2 at each of the two locations, inserted, numbered and placed against
    // the key order.
    camaru(42, "1", "'PM', '', ''", "80, null, null, 80");
    // The scores make 41 rank 1 at location 1 and 31 rank 1 at location 2, with 42 and 32 in
    // second place.
    camaru(41, "1", "'PM', '', ''", "95, null, null, 95");
    camaru(32, "2", "'PM', '', ''", "80, null, null, 80");
    camaru(31, "2", "'PM', '', ''", "95, null, null, 95");
    // Test and receipt numbers become 1000 minus the id, so 31 gets R969 and 42 gets R958, which
    // runs against the key order.
    testdb::exec(QStringLiteral("update t_camaru set f_noujian = 'R' || (1000 - f_camaru_id), "
                                "f_nomorkwitansi = '1' || (1000 - f_camaru_id)"));
    rank();
    TfrmPenerimaanMhsCadangan w;
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    // Between the browses a row is rewritten, which moves it to the end of the table.
    for (const char *rewritten : {"", "42", "32", "41"}) {
        SCOPED_TRACE(rewritten);
        // The first pass rewrites nothing; each later pass rewrites one row before browsing.
        if (*rewritten)
            testdb::exec(QStringLiteral("update t_camaru set f_nama = f_nama where f_camaru_id = %1")
                             .arg(QLatin1String(rewritten)));
        w.LoadCandidates();
        // Rank 1 comes first and inside each rank the lower key leads, so the order is 31, 41,
        // then 32, 42 whatever the rows' order in the table.
        EXPECT_EQ(column(w.Grid, 1), QStringList({"31", "41", "32", "42"}));
        w.txtDayaTampung->setText(QStringLiteral("3"));
        w.txtKapasitasCadangan->setText(QStringLiteral("0"));
        w.btnExportClick();
        // Three places cut the rank-2 tie, and the lower key 32 wins it over 42.
        EXPECT_EQ(tickedIds(w.Grid), QStringList({"31", "41", "32"}));
    }
}

// Browse reads the reserve capacity and the accepted reserves again with the list: the
// pick works from what the database holds now, not from what the boxes showed before
// another desk changed it.
TEST_F(Windows, BrowseRefreshesTheCountsThePickUses)
{
    capacity(1, 1, 1, 2);
    reserveCohort(3);
    TfrmPenerimaanMhsCadangan w;
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    // The first box shows the reserve capacity 2 of programme 1 and the second the accepted
    // reserves, none so far.
    EXPECT_EQ(w.txtDayaTampung->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtKapasitasCadangan->text(), QStringLiteral("0"));

    // Meanwhile the reserve capacity is taken back to none.
    testdb::exec(QStringLiteral("update t_kapasitascamaru set f_cadangan = 0"));
    // Browse reads the capacity again, so the box follows the database and shows 0.
    w.btnBrowse->click();
    EXPECT_EQ(w.txtDayaTampung->text(), QStringLiteral("0"));
    testDialogs().reset();
    w.btnPilih->click();
    // With a capacity of 0 the pick keeps the locked rows, ticks no open row and shows the
    // over-capacity warning.
    EXPECT_EQ(tickedIds(w.Grid), (QStringList{"1", "2", "3"})); // only the locked rows
    EXPECT_EQ(testDialogs().texts(),
              QStringList{"CADANGAN YANG DITERIMA TELAH MELEBIHI DAYA TAMPUNG, SILAHKAN UBAH SECARA MANUAL"});

    // Then it is given back, and another desk has accepted one reserve here.
    testdb::exec(QStringLiteral("update t_kapasitascamaru set f_cadangan = 2;"
                                "update t_camaru set f_progditerima = 'PM', f_kelas = 'C' where f_camaru_id = 10"));
    // Browse now brings back a capacity of 2 and counts applicant 10 as one accepted reserve.
    w.btnBrowse->click();
    EXPECT_EQ(w.txtDayaTampung->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtKapasitasCadangan->text(), QStringLiteral("1"));
    w.btnPilih->click();
    QStringList ticked = tickedIds(w.Grid);
    ticked.sort();
    // With 2 places and 1 taken, applicant 10 is the only open row in the expected set.
    EXPECT_EQ(ticked, (QStringList{"1", "10", "2", "3"})); // 10 is the accepted one
}

TEST_F(Windows, TheReserveSaveNeverWritesLockedRowsAndWithdrawsUntickedReserves)
{
    capacity(1, 1, 1, 2);
    reserveCohort(3);
    // Applicant 20 is a reserve already placed in PM (class C) with placement 51.
    camaru(20, "1", "'PL', 'PM', ''", "50, 50, null, 50", "'PM', 'C', 51, 0"); // a reserve here
    rank();
    InfoRecorder info;
    TfrmPenerimaanMhsCadangan w;
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    EXPECT_EQ(w.txtDayaTampung->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txtKapasitasCadangan->text(), QStringLiteral("1"));
    w.LoadCandidates();
    const QStringList before = placements();
    const int locked = findRow(w.Grid, 1, QStringLiteral("1"));
    const int elsewhere = findRow(w.Grid, 1, QStringLiteral("2"));
    const int here = findRow(w.Grid, 1, QStringLiteral("20"));
    const int open = findRow(w.Grid, 1, QStringLiteral("10"));
    // The lock flag is 1 for a row holding another class (applicant 1) or a reserve of another
    // programme (applicant 2), and 0 for a reserve of this programme, which opens ticked.
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::Flag, locked), QStringLiteral("1"));
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::Flag, elsewhere), QStringLiteral("1"));
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::Flag, here), QStringLiteral("0"));
    EXPECT_TRUE(w.Grid->GetCheckBoxState(TAcceptanceByHand::Check, here));
    for (int row : {locked, elsewhere})
        clickCheckBox(w.Grid, TAcceptanceByHand::Check, row); // refused: the rows are locked
    // The clicks on locked rows change nothing, so the ticked ones stay 1, 2, 3 and 20.
    EXPECT_EQ(tickedIds(w.Grid).size(), 4);

    clickCheckBox(w.Grid, TAcceptanceByHand::Check, here);
    clickCheckBox(w.Grid, TAcceptanceByHand::Check, open);
    // Unticking 20 and ticking 10 before the save withdraws 20, who loses programme and class but
    // keeps placement 51, and accepts 10 as PM class C.
    w.btnSimpanClick();
    QStringList after = before;
    after[after.indexOf(QStringLiteral("20|PM|C|51|0"))] = QStringLiteral("20|-|-|51|0");
    after[after.indexOf(QStringLiteral("10|-|-|-|0"))] = QStringLiteral("10|PM|C|-|0");
    EXPECT_EQ(placements(), after);
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::DiterimaDi, open), QStringLiteral("TEKNIK MESIN Cadangan"));
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::Kelas, open), QStringLiteral("C"));
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::ProgDiterima, here), QString());
    // One reserve withdrawn and one accepted leave the accepted count at 1.
    EXPECT_EQ(w.txtKapasitasCadangan->text(), QStringLiteral("1"));

    // A second save changes nothing: the ticked row is accepted already.
    w.btnSimpanClick();
    EXPECT_EQ(placements(), after);

    doubleClickCell(*w.Grid, 4, open);
    ASSERT_EQ(info.requests.size(), 1);
    // Applicant 10 gives caller 2, birth day 10 % 9 + 1 = 2 and score 10.5.
    EXPECT_EQ(describe(info.requests[0]), QStringLiteral("10|R|2031|2|02/05/2013|S10|10.5"));
}

TEST_F(Windows, TheNonRegularWindowsTickARangeAndWithdrawTheTickedOnes)
{
    // Class A is a regular place, so applicant 1 is left out of the non-regular list.
    camaru(1, "1", "'PM', '', ''", "90, null, null, 90", "'PM', 'A', 61, 0"); // not a candidate
    camaru(2, "1", "'PM', '', ''", "80, null, null, 80", "'PM', 'D', null, 0");
    camaru(3, "1", "'PM', '', ''", "70, null, null, 70", "'PM', 'E', null, 0"); // only in the E window
    camaru(4, "1", "'PM', '', ''", "60, null, null, 60");
    camaru(5, "1", "'PM', '', ''", "50, null, null, 50");
    rank();
    TfrmPenerimaanMhsCadanganNR w;
    choose(w.cmbProgdi, 3, QStringLiteral("PM"));
    w.LoadCandidates();
    // The D window lists those in D and those with no class; applicant 3 in E is left out.
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"2", "4", "5"}));
    EXPECT_TRUE(tickedIds(w.Grid).isEmpty());
    // One applicant, number 2, already holds class D.
    EXPECT_EQ(w.txtNR->text(), QStringLiteral("1"));

    // A range whose start lies after its end ticks nothing.
    w.Counter1->setValue(5);
    w.Counter2->setValue(3);
    w.cekPilihanClick(true);
    EXPECT_TRUE(tickedIds(w.Grid).isEmpty());
    w.Counter1->setValue(1);
    w.Counter2->setValue(2);
    w.cekPilihanClick(true);
    // The range 1 to 2 ticks the first two rows, applicants 2 and 4.
    EXPECT_EQ(tickedIds(w.Grid), (QStringList{"2", "4"}));

    w.btnSimpanClick(); // 2 is accepted already and stays as he is
    EXPECT_EQ(placements().mid(1, 4), (QStringList{"2|PM|D|-|0", "3|PM|E|-|0", "4|PM|D|-|0", "5|-|-|-|0"}));
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::DiterimaDi, 2), QStringLiteral("TEKNIK MESIN Non Reguler"));
    // After the save applicants 2 and 4 hold class D, so the count is 2.
    EXPECT_EQ(w.txtNR->text(), QStringLiteral("2"));

    // The range ticks are cleared, so the withdrawal only touches the one row ticked by hand,
    // applicant 2; applicant 4 keeps D.
    w.cekPilihanClick(false);
    clickCheckBox(w.Grid, TAcceptanceByHand::Check, 1);
    w.ResetClick();
    EXPECT_EQ(placements().mid(1, 4), (QStringList{"2|-|-|-|0", "3|PM|E|-|0", "4|PM|D|-|0", "5|-|-|-|0"}));
    EXPECT_EQ(w.Grid->Cells(TAcceptanceByHand::ProgDiterima, 1), QString());

    TfrmPenerimaanMhsCadanganNRCadangan e;
    choose(e.cmbProgdi, 3, QStringLiteral("PM"));
    e.LoadCandidates();
    // The E window lists the now unplaced 2, applicant 3 in E and the open 5; applicant 4, now in
    // D, is left out.
    EXPECT_EQ(column(e.Grid, 1), (QStringList{"2", "3", "5"}));
    EXPECT_EQ(e.txtNRCad->text(), QStringLiteral("1"));
}

TEST_F(Windows, TheScoreListShowsUnscoredApplicantsTheRankingListDoesNot)
{
    camaru(1, "1", "'PL', 'PM', ''", "80, 70, null, 80", "'PM', 'A', 61, 0");
    camaru(2, "1", "'PM', '', ''", "null, null, null, null");            // not scored
    camaru(3, "1", "'PM', '', ''", "90, null, null, 90");
    camaru(4, "2", "'PM', '', ''", "95, null, null, 95");                // another location
    // The empty test number is what keeps applicant 3 out of the ranking list while the score list
    // still shows him.
    testdb::exec(QStringLiteral("update t_camaru set f_noujian = '' where f_camaru_id = 3")); // no test number
    camaru(5, "1", "'KG', '', 'PM'", "50, null, 40, 50");
    rank();
    InfoRecorder info;

    TfrmRangkingCamaruProgdi ranking;
    choose(ranking.Bar->cmbLokasi, 0, QStringLiteral("1"));
    choose(ranking.cmbProgdi, 3, QStringLiteral("PM")); // a programme pick loads the list
    QStringList ranked = gridRows(ranking.Grid, 1, 7);
    ranked.sort(); // both rank first in their choice
    // Applicant 2 has no score, 3 no test number and 4 registered at location 2, so only 1 and 5
    // rank; their totals are 70 for PM as second choice and 40 for PM as third.
    EXPECT_EQ(ranked, (QStringList{"1|R0001|NAMA 1|10001|70|1|2", "5|R0005|NAMA 5|10005|40|1|3"}));
    EXPECT_EQ(ranking.Grid->CellColor(3, 1), QColor(139, 216, 214));

    TfrmPenerimaanMhsAll scores;
    choose(scores.Bar->cmbLokasi, 0, QStringLiteral("1"));
    choose(scores.cmbProgdi, 3, QStringLiteral("PM"));
    EXPECT_EQ(scores.Grid->ColWidths(11), 0);
    scores.LoadScoreList();
    // The score list also takes applicant 3 without a test number and applicant 2 without a score;
    // applicant 4 of location 2 stays out.
    EXPECT_EQ(column(scores.Grid, 1), (QStringList{"3", "1", "2", "5"}));
    EXPECT_GT(scores.Grid->ColWidths(11), 0);
    const int unscored = findRow(scores.Grid, 1, QStringLiteral("2"));
    // The unscored applicant's score cell is empty.
    EXPECT_EQ(scores.Grid->Cells(5, unscored), QString());
    doubleClickCell(*scores.Grid, 3, findRow(scores.Grid, 1, QStringLiteral("1")));
    ASSERT_EQ(info.requests.size(), 1);
    EXPECT_EQ(describe(info.requests[0]), QStringLiteral("1|R|2031|1|02/05/2013|S1|1.5"));
    // The header row opens nothing.
    doubleClickAt(*scores.Grid, QPoint(5, -5));
    Q_EMIT scores.Grid->dblClickCell(3, 0);
    EXPECT_EQ(info.requests.size(), 1);
}

TEST_F(Windows, TheNotAcceptedListTakesEveryTrackAndStateWithoutAProgramme)
{
    camaru(1, "1", "'PM', '', ''", "90, null, null, 90", "'PM', 'A', 61, 0");
    // Applicant 2 dropped out without a programme and 3 has no score; both are listed, whatever
    // their state or track.
    camaru(2, "1", "'PM', '', ''", "80, null, null, 80", "null, null, null, 2");
    camaru(3, "1", "'PM', '', ''", "null, null, null, null");
    // Applicant 3 moves to track B and gets a university choice, an address and a phone number for
    // the list to join.
    testdb::exec(QStringLiteral(
        "update t_camaru set f_jalurmasuk = 'B', f_pilihanuniversitas = '7', f_alamat = 'JL. MAWAR', f_norumah = '5', "
        "f_kodert = '01', f_koderw = '02', f_kodepos = '07275', f_teleponarea = '010', f_telepon = '7460' "
        "where f_camaru_id = 3"));
    TfrmPenerimaanMhsTL w;
    choose(w.cmbSort, 0, QStringLiteral("NAMA"));
    w.LoadNotAcceptedList();
    // Applicant 1, who holds a programme, is left out; the address joins street, number, RT/RW and
    // postcode, the phone area and number with a dash, and an applicant without them shows only
    // the dash.
    EXPECT_EQ(gridRows(w.Grid, 1, 6), (QStringList{"2|R0002|NAMA 2|||-",
                                                   "3|R0003|NAMA 3|UNIVERSITAS MITRA|JL. MAWAR 5 RT 01/RW 02 07275|010-7460"}));
}

TEST_F(Windows, TheBlkTotalCountsTheReservesPlacedInTheShownProgramme)
{
    camaru(1, "1", "'PM', '', ''", "90, null, null, 90", "'PM', 'C', null, 0");
    camaru(2, "1", "'PM', '', ''", "80, null, null, 80", "'PM', 'C', 61, 1");
    camaru(3, "1", "'PM', '', ''", "70, null, null, 70", "'PM', 'A', 61, 0"); // not a reserve
    camaru(4, "1", "'PM', '', ''", "60, null, null, 60", "'KG', 'C', 52, 0"); // another programme
    rank();
    TfrmPenerimaanMhsBLK w;
    // The BLK programmes only; a department with a letter code does not fail the list.
    EXPECT_EQ(w.cmbProgdi->ItemCount(), 2);
    choose(w.cmbProgdi, 1, QStringLiteral("BM"));
    // Before the list is loaded the total is 0.
    EXPECT_EQ(w.edtRekap->text(), QStringLiteral("0"));
    w.LoadBlkReserveList();
    // Reserves 1 and 2 of PM are listed; applicant 3 holds class A and 4 belongs to KG.
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"1", "2"}));
    // Applicant 2 is placed in programme 61, not in BM, so the total stays 0.
    EXPECT_EQ(w.edtRekap->text(), QStringLiteral("0"));

    w.Grid->SetAllCheckBoxes(2, true);
    // Both ticked reserves get placement 51 and keep PM and class C, which raises the total to 2.
    w.ProsesPenerimaan1Click();
    EXPECT_EQ(w.edtRekap->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Grid->Cells(18, 1), QStringLiteral("BLK MESIN MALAM KAMPUS INDUK"));
    EXPECT_EQ(w.Grid->CellColor(4, 1), QColor(Qt::green));
    EXPECT_EQ(placements(), (QStringList{"1|PM|C|51|0", "2|PM|C|51|1", "3|PM|A|61|0", "4|KG|C|52|0"}));

    clickCheckBox(w.Grid, 2, 1);
    // Only applicant 1's placement is cleared; he keeps PM and C, and the total drops back to 1.
    w.BatalkanPenerimaan1Click();
    EXPECT_EQ(w.edtRekap->text(), QStringLiteral("1"));
    EXPECT_EQ(placements().at(0), QStringLiteral("1|PM|C|-|0"));
}

// The columns the lists carry for the information dialog and the lock flag (KODESMU,
// TGLLAHIR, NILAISTTB, FLAG) stay hidden on the empty list the window opens with, after a
// browse, and after a programme change empties the list again.
TEST_F(Windows, TheCarriedColumnsStayHiddenOnAnEmptyListAndAFilledOne)
{
    camaru(1, "1", "'PM', '', ''", "90, null, null, 90", "'PM', 'C', null, 0");
    rank();
    // Returns which of the four carried columns have a width of 0.
    const auto hidden = [](const TStringGrid *grid) {
        QList<int> out;
        for (int col : {14, 15, 16, 17})
            if (grid->ColWidths(col) == 0)
                out << col;
        return out;
    };
    const QList<int> all{14, 15, 16, 17};

    TfrmPenerimaanMhsCadangan reserve;
    EXPECT_EQ(hidden(reserve.Grid), all) << "reserves, opened";
    choose(reserve.cmbProgdi, 3, QStringLiteral("PM"));
    reserve.LoadCandidates();
    ASSERT_FALSE(reserve.Grid->IsEmptyList());
    EXPECT_EQ(hidden(reserve.Grid), all) << "reserves, browsed";
    // Changing the programme empties the list, and the columns must stay hidden on that empty list
    // too.
    choose(reserve.cmbProgdi, 3, QStringLiteral("KG"));
    EXPECT_EQ(hidden(reserve.Grid), all) << "reserves, another programme";

    TfrmPenerimaanMhsBLK blk;
    EXPECT_EQ(hidden(blk.Grid), all) << "BLK, opened";
    choose(blk.cmbProgdi, 1, QStringLiteral("BM"));
    blk.LoadBlkReserveList();
    ASSERT_FALSE(blk.Grid->IsEmptyList());
    EXPECT_EQ(hidden(blk.Grid), all) << "BLK, browsed";
    choose(blk.cmbProgdi, 1, QStringLiteral("BM"));
    EXPECT_EQ(hidden(blk.Grid), all) << "BLK, programme chosen again";
}

// Each template prints its snapshot as text.
TEST_F(Windows, TheTemplatesPrintTheirSnapshots)
{
    camaru(1, "1", "'PM', 'PL', 'KG'", "90, 80, 70, 90", "'PM', 'A', 61, 0");
    camaru(2, "1", "'PL', '', ''", "85, null, null, 85");
    testdb::exec(QStringLiteral("update t_camaru set f_alamat = 'JL. MELATI', f_telepon = '1234' where f_camaru_id = 2"));
    rank();
    TfrmRangkingCamaruProgdi ranking;
    choose(ranking.cmbProgdi, 3, QStringLiteral("PM"));
    const QString dir = testdb::tempDir();
    // The ranking list exports its template straight to a PDF file, whose text is then searched.
    ASSERT_TRUE(ranking.btnCetakClick(SnapshotPrintJob::Output::Export, dir + QStringLiteral("/rangking.pdf")));
    QString text = pdfText(dir + QStringLiteral("/rangking.pdf"));
    for (const char *s : {"RANGKING CALON MAHASISWA BARU TAHUN 2031", "PROGRAM STUDI TEKNIK MESIN",
                          "R0001 NAMA 1 10001 TEKNIK MESIN TEKNIK LISTRIK KONSTRUKSI GEDUNG"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();

    TfrmPenerimaanMhs regular;
    choose(regular.cmbProgdi, 3, QStringLiteral("PM"));
    regular.LoadAcceptedList();
    // The accepted-list snapshot is printed through its own template with an explicit job, so its
    // text can be checked apart from any window.
    Dataset cds;
    TfrReport report;
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptRangkingCamaruProgdiKoran.frf");
    job.cdsFile = acceptanceSnapshot();
    job.datasets = {{QStringLiteral("cdsClient"), &cds}};
    job.variables = {{QStringLiteral("progdi"), QStringLiteral("'TEKNIK MESIN'")}};
    job.output = SnapshotPrintJob::Output::Export;
    job.exportPath = dir + QStringLiteral("/koran.pdf");
    ASSERT_TRUE(SnapshotPrint(report, job));
    text = pdfText(job.exportPath);
    for (const char *s : {"PROGRAM STUDI TEKNIK MESIN", "1 R0001 NAMA 1"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
    // Applicant 2 was never accepted into PM, so the newspaper list must not show him.
    EXPECT_FALSE(text.contains(QLatin1String("NAMA 2")));

    TfrmPenerimaanMhsTL failed;
    failed.LoadNotAcceptedList();
    ASSERT_TRUE(failed.btnExportClick(SnapshotPrintJob::Output::Export, dir + QStringLiteral("/gagal.pdf")));
    text = pdfText(dir + QStringLiteral("/gagal.pdf"));
    // Applicant 2 has no area code, so the phone column reads "-1234".
    for (const char *s : {"DAFTAR CALON MAHASISWA BARU TIDAK LULUS", "1 R0002 NAMA 2 JL. MELATI -1234"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s << "\n" << text.toStdString();
}

} // namespace
