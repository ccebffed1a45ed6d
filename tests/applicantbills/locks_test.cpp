// One lock per applicant over his bill lines, and one per web-track applicant over his
// items, taken by every writer of them: while another workstation holds it they wait and
// go on once it is released; another applicant's lines are not held up. A statement row
// whose line was reset or deleted while it waited meets the line as it stands now.

#include "tests/applicantbills/fixture.h"
#include "tests/spc/workstation.h"

namespace {

// What another workstation holds while the writer runs.
const char *const HoldsAni = "select fn_kuncitagihancamaru(701)";
const char *const HoldsEka = "select fn_kuncitagihanmahasiswabaru(801)";

} // namespace

TEST_F(ApplicantBills, EveryWriterOfAnApplicantsBillWaitsForHisLock)
{
    postAll();
    testdb::exec(QStringLiteral(
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswabaru (f_mahasiswabaru_id, f_angkatan, f_jalurmasuk, f_referensi, f_nomorkwitansi, f_nama)"
        "  values (801, '2026', 'B', 'jsp.eka', 'jsp.eka', 'EKA');"
        "insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, f_nilaisaldo) values (801, 1, 1000000)"));
    const struct {
        const char *held;
        const char *writer; // run in a transaction that is rolled back
        bool waits;
    } cases[] = {
        {HoldsAni, "select fn_postingtagihancamaru(701)", true},
        {HoldsAni, "select fn_postingtagihancamaru('2026', 'R', 'PM', 'A', '1', 'A')", true},
        {HoldsAni, "select fn_resettagihancamaru(701)", true},
        {HoldsAni, "select fn_deletetagihancamaru('2026', 'R', 'PM', 'A', '1', 'A')", true},
        {HoldsAni, "select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang('03/12/2026', 'UBP 10070101', "
                   "'2750000')", true},
        // any other write, by the row trigger
        {HoldsAni, "update t_keuangancamaru set f_lokasibayar = 'MANUAL' where f_camaru_id = 701 and f_kode = '02'", true},
        {HoldsAni, "delete from t_keuangancamaru where f_camaru_id = 701", true},
        {HoldsAni, "update t_keuangancamaru set f_lokasibayar = 'MANUAL' where f_camaru_id = 702", false},
        {HoldsEka, "select fn_resettagihanmahasiswabaru(801)", true},
        {HoldsEka, "update t_keuanganmahasiswabaru set f_jumlahbayar = 1000000 where f_mahasiswabaru_id = 801", true},
        {HoldsAni, "update t_keuanganmahasiswabaru set f_jumlahbayar = 1000000 where f_mahasiswabaru_id = 801", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.writer);
        Workstation holder, writer;
        ASSERT_FALSE(holder.run(QStringLiteral("begin; ") + QLatin1String(c.held)).startsWith(u"ERROR"));
        const QString statement = QStringLiteral("begin; %1; rollback").arg(QLatin1String(c.writer));
        if (c.waits) {
            writer.send(statement);
            EXPECT_TRUE(writer.waitsForARow());
            holder.run(QStringLiteral("commit"));
            EXPECT_FALSE(writer.answer().startsWith(u"ERROR"));
        } else {
            EXPECT_FALSE(writer.run(statement).startsWith(u"ERROR"));
            holder.run(QStringLiteral("commit"));
        }
    }
}

// The statement check looks the line up, then waits for the applicant's lock while another
// workstation resets or deletes his lines; it then pays the line posted anew, or answers
// that it finds none, never an empty answer.
TEST_F(ApplicantBills, AStatementRowMeetsTheLineAsItStandsAfterAResetOrADeleteMeanwhile)
{
    const struct {
        const char *name;
        const char *meanwhile;
        const char *answer;
        QStringList after; // 701's lines
    } cases[] = {
        {"reset", "select fn_resettagihancamaru(701)", "LUNAS 10070101 BPP Ani",
         {"01|2750000|2750000|03/12/2026|Y|BANK MANDIRI", "02|5000000|0||T|"}},
        {"deleted", "select fn_deletetagihancamaru('2026', 'R', 'PM', 'A', '1', 'A')", "TIDAK DITEMUKAN", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::exec(QStringLiteral("delete from t_mutasibankcamaru; delete from t_keuangancamaru"));
        postAll();
        Workstation other, statement;
        ASSERT_FALSE(other.run(QStringLiteral("begin; ") + QLatin1String(c.meanwhile)).startsWith(u"ERROR"));
        statement.send(QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang('03/12/2026', "
                                      "'UBP 10070101 ANI', '2750000')"));
        EXPECT_TRUE(statement.waitsForARow());
        other.run(QStringLiteral("commit"));
        EXPECT_EQ(statement.answer(), QLatin1String(c.answer));
        EXPECT_EQ(lines(701), c.after);
    }
}

// The removal of a selection's unpaid lines locks its applicants first and removes only
// theirs: an applicant who joins the selection while it waits for the first lock is left
// to the next removal. Were his lines reached too, each would be held before his lock,
// crosswise with the desk that holds his lock and pays one of them.
TEST_F(ApplicantBills, TheRemovalOfASelectionTouchesOnlyTheApplicantsItLocked)
{
    postAll();
    Workstation holder, removal, desk;
    ASSERT_FALSE(holder.run(QStringLiteral("begin; ") + QLatin1String(HoldsAni)).startsWith(u"ERROR"));
    removal.send(QStringLiteral("select fn_deletetagihancamaru('2026', 'R', 'PM', 'A', '1', 'A')"));
    EXPECT_TRUE(removal.waitsForARow());
    // CITRA moves to place 1, into the selection, and the desk takes her to pay her BPP.
    testdb::exec(QStringLiteral("update t_camaru set f_lokasipendaftaran = '1' where f_camaru_id = 703"));
    ASSERT_FALSE(desk.run(QStringLiteral("begin; select fn_kuncitagihancamaru(703)")).startsWith(u"ERROR"));
    holder.run(QStringLiteral("commit"));
    desk.send(QStringLiteral("update t_keuangancamaru set f_jumlahbayar = f_nilaisaldo, f_statuslunas = 'Y',"
                             " f_tanggalbayar = '03/12/2026', f_lokasibayar = 'MANUAL'"
                             " where f_camaru_id = 703 and f_kode = '01'"));
    const QString paid = desk.answer();
    EXPECT_FALSE(paid.startsWith(u"ERROR")) << paid.toStdString();
    desk.run(QStringLiteral("commit"));
    const QString removed = removal.answer();
    EXPECT_EQ(removed, QStringLiteral("2"));
    EXPECT_EQ(lines(701), QStringList{});
    EXPECT_EQ(lines(703), (QStringList{"01|2750000|2750000|03/12/2026|Y|MANUAL", "02|5000000|0||T|"}));
}

// The statement check holds one applicant's lock at most. Here it looks Budi's BPP up and
// waits for Budi, whom another workstation holds while it gives Budi's key to Ani; a
// posting of the selection takes Ani and then waits for Budi, in id order. The check, once
// it has Budi, finds the key at Ani's: it neither waits for Ani (the posting holds her and
// waits for it) nor pays, and answers that it finds no bill this time; the window's second
// call of the row pays Ani's line.
TEST_F(ApplicantBills, TheStatementCheckNeverHoldsTwoApplicants)
{
    testdb::exec(QStringLiteral("update t_camaru set f_progditerima = 'PM' where f_camaru_id = 702"));
    postAll();
    const QString row = QStringLiteral("select fn_importvalidasipembayarancamaru_bankmandiri_daftarulang('03/12/2026', "
                                       "'UBP 10070201', '2750000')");
    Workstation mover, statement, posting;
    ASSERT_FALSE(mover.run(QStringLiteral("begin; select fn_kuncitagihancamaru(702);"
                                          " update t_camaru set f_nomorkwitansi = '100798' where f_camaru_id = 702;"
                                          " update t_camaru set f_nomorkwitansi = '100702' where f_camaru_id = 701"))
                     .startsWith(u"ERROR"));
    statement.send(row);
    EXPECT_TRUE(statement.waitsForARow());
    posting.send(QStringLiteral("select fn_postingtagihancamaru('2026', 'R', 'PM', 'A', '1', 'A')"));
    EXPECT_TRUE(posting.waitsForARow());
    mover.run(QStringLiteral("commit"));
    EXPECT_EQ(statement.answer(), QStringLiteral("TIDAK DITEMUKAN"));
    EXPECT_FALSE(posting.answer().startsWith(u"ERROR"));
    EXPECT_EQ(lines(702), (QStringList{"01|2750000|0||T|", "02|5000000|0||T|"}));
    EXPECT_EQ(testdb::value(row), QStringLiteral("LUNAS 10070201 BPP Ani"));
    EXPECT_EQ(lines(701), (QStringList{"01|2750000|2750000|03/12/2026|Y|BANK MANDIRI", "02|5000000|0||T|"}));
}
