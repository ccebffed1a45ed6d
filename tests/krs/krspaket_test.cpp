// Package course registration on the real database: the intake years a curriculum
// gives, "Input KRS" and "Reset KRS", the registration detail, and the rules of t_krs.

#include "tests/krs/fixture.h"

#include "students/unitKRSMhs.h"
#include "students/unitKRSPaket.h"
#include "students/unitPesertaJadwal.h"
#include "tests/support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using KrsPaket = Krs;

// The window on class 1A with the curriculum chosen and intake 2020 listed.
void open(TfrmKRSPaket &w)
{
    KrsPaket::choosePeriod(*w.Chain);
    Q_EMIT w.Chain->cmbKurikulum->activated(0);
    w.cmbAngkatan->setCurrentText(QStringLiteral("2020"));
    Q_EMIT w.cmbAngkatan->activated(w.cmbAngkatan->currentIndex());
}

void tick(TfrmKRSPaket &w, const QString &nim)
{
    w.GridMhs->SetCheckBoxState(TfrmKRSPaket::ColCheck, findRow(w.GridMhs, 3, nim), true);
}

TEST_F(KrsPaket, ACurriculumFillsTheSixteenIntakeYearsAroundItAndLoadsBothLists)
{
    TfrmKRSPaket w;
    choosePeriod(*w.Chain);
    EXPECT_EQ(w.cmbAngkatan->count(), 0);
    EXPECT_TRUE(w.Grid->IsEmptyList());

    Q_EMIT w.Chain->cmbKurikulum->activated(0);
    ASSERT_EQ(w.cmbAngkatan->count(), 16);
    EXPECT_EQ(w.cmbAngkatan->itemText(0), "2007");
    EXPECT_EQ(w.cmbAngkatan->currentText(), "2022");
    EXPECT_EQ(column(w.Grid, 3), QStringList({"ALJABAR", "CITRA"}));

    w.cmbAngkatan->setCurrentText(QStringLiteral("2020"));
    w.btnBrowseMhs->click();
    EXPECT_EQ(column(w.GridMhs, 3), QStringList({"N01", "N02", "N03"})); // N04 is in class B
}

TEST_F(KrsPaket, ACurriculumThatIsNoWholeNumberEndsInTheErrorBox)
{
    testdb::exec("insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id,"
                 " f_kurikulum, f_sks, f_semester, f_statusaktif) values (9105, 'U109', 'UJI', 901, 911, 'K13', 2, 1, 'A')");
    TfrmKRSPaket w;
    choosePeriod(*w.Chain);
    w.Chain->cmbKurikulum->setCurrentText(QStringLiteral("K13"));
    Q_EMIT w.Chain->cmbKurikulum->activated(w.Chain->cmbKurikulum->currentIndex());
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
    EXPECT_EQ(w.cmbAngkatan->count(), 0);
}

// Student by student, each over the listed rows in list order; the rows listed, not
// the letter chosen since, are registered; a second run registers nothing twice and
// keeps the marks.
TEST_F(KrsPaket, InputKrsRegistersEachTickedStudentOnEachListedRowOnceInOrder)
{
    TfrmKRSPaket w;
    open(w);
    tick(w, "N03");
    tick(w, "N01");
    w.Chain->cmbKelas->setCurrentText(QStringLiteral("B"));
    Q_EMIT w.Chain->cmbKelas->activated(w.Chain->cmbKelas->currentIndex());
    testDialogs().confirmAnswers = {true};
    w.btnInputKRS->click();
    EXPECT_EQ(registrations(), QStringList({"9501:9304", "9501:9303", "9503:9304", "9503:9303"}));
    EXPECT_TRUE(w.btnInputKRS->isEnabled());
    EXPECT_TRUE(w.btnHapusKRS->isEnabled());

    testdb::exec("update t_krs set f_uts = 70 where (f_mahasiswa_id, f_jadwal_id) = (9501, 9304)");
    w.Chain->cmbKelas->setCurrentText(QStringLiteral("A"));
    w.btnBrowse->click();
    w.btnBrowseMhs->click();
    EXPECT_EQ(column(w.Grid, 11), QStringList({"2", "2"})); // the participants follow
    EXPECT_EQ(column(w.GridMhs, 6), QStringList({"5", "0", "5"}));
    w.cekAll->click();
    testDialogs().confirmAnswers = {true};
    w.btnInputKRS->click();
    EXPECT_EQ(registrations(), QStringList({"9501:9304", "9501:9303", "9503:9304", "9503:9303", "9502:9304",
                                            "9502:9303"}));
    EXPECT_EQ(testdb::value("select f_uts from t_krs where (f_mahasiswa_id, f_jadwal_id) = (9501, 9304)"), "70.00");

    testDialogs().confirmAnswers = {false};
    w.btnInputKRS->click();
    EXPECT_EQ(registrations().size(), 6);
}

// The window closed while "Input KRS" runs ends the run there: the registrations made before
// stay, none after is made, the box says how far the walk came, and nothing of the window,
// which goes, runs after it.
TEST_F(KrsPaket, AWindowClosedWhileInputKrsRunsEndsTheRunSayingHowFarItCame)
{
    auto *w = new TfrmKRSPaket;
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> alive(w);
    const QString caption = w->windowTitle();
    ASSERT_FALSE(caption.isEmpty());
    open(*w);
    w->show();
    tick(*w, "N01");
    tick(*w, "N03");
    testDialogs().reset();
    testDialogs().confirmAnswers = {true};
    // The operator closes the window once the first row is registered.
    QTimer::singleShot(0, w, [w] { w->close(); });
    w->btnInputKRS->click();

    EXPECT_EQ(registrations(), QStringList{"9501:9304"});
    ASSERT_EQ(testDialogs().texts().size(), 2);
    EXPECT_EQ(testDialogs().texts()[1],
              QStringLiteral("Jendela %1 ditutup: 1 disimpan, berhenti di baris 2.").arg(caption).toUpper());
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
}

// The grid's guard passes over N02, who shows a mark; N03's mark entered after the load
// is found by the delete itself. N01 loses every registration of the period, also one
// outside the package.
TEST_F(KrsPaket, ResetKrsSparesStudentsWithMarksAlsoMarksEnteredAfterTheLoad)
{
    for (int s : {9501, 9502, 9503})
        for (int j : {9304, 9303})
            registerOn(s, j);
    registerOn(9501, 9301);
    registerOn(9501, 9305); // another period stays
    testdb::exec("update t_krs set f_tugas = 80 where (f_mahasiswa_id, f_jadwal_id) = (9502, 9303)");
    TfrmKRSPaket w;
    open(w);
    EXPECT_EQ(column(w.GridMhs, TfrmKRSPaket::ColEntriNilai), QStringList({"0", "1", "0"}));
    testdb::exec("update t_krs set f_uas = 60 where (f_mahasiswa_id, f_jadwal_id) = (9503, 9304)");
    w.cekAll->click();
    testDialogs().confirmAnswers = {true};
    w.btnHapusKRS->click();
    EXPECT_EQ(testdb::rows("select distinct f_mahasiswa_id::text || ':' || f_thakad from t_krs order by 1"),
              QStringList({"9501:2024/2025", "9502:2025/2026", "9503:2025/2026"}));
    EXPECT_EQ(testdb::value("select count(*) from t_krs where f_mahasiswa_id in (9502, 9503)"), "4");
    EXPECT_EQ(column(w.Grid, 11), QStringList({"2", "2"}));
}

TEST_F(KrsPaket, ADoubleClickedStudentShowsHisRegistrationsOfThePeriod)
{
    registerOn(9501, 9304);
    registerOn(9501, 9305);
    TfrmKRSPaket w;
    open(w);
    QStringList seen;
    ModalScripts scripts;
    scripts.on<TfrmKRSMhs>("TfrmKRSMhs", [&](TfrmKRSMhs &d) {
        seen = gridRows(d.Grid, 2, 11);
    });
    doubleClickCell(*w.GridMhs, 3, findRow(w.GridMhs, 3, "N01"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].contains("ALJABAR")) << seen[0].toStdString();
    EXPECT_TRUE(seen[0].contains("1A")) << seen[0].toStdString();

    seen = {QStringLiteral("x")};
    doubleClickCell(*w.GridMhs, 3, findRow(w.GridMhs, 3, "N02"));
    EXPECT_TRUE(seen.isEmpty()) << seen.join('/').toStdString();
}

// A registration goes with its student and keeps its schedule row from being deleted;
// the row's participant count follows both.
TEST_F(KrsPaket, ARegistrationGoesWithItsStudentAndHoldsItsScheduleRow)
{
    testdb::exec("insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_progdi_id) values (9509, 'N09', 'X', 911)");
    registerOn(9509, 9303);
    registerOn(9501, 9303);
    EXPECT_EQ(testdb::value("select f_peserta from t_jadwal where f_jadwal_id = 9303"), "2");
    EXPECT_ANY_THROW(testdb::exec("delete from t_jadwal where f_jadwal_id = 9303"));
    testdb::exec("delete from t_mahasiswa where f_mahasiswa_id = 9509");
    EXPECT_EQ(registrations(), QStringList({"9501:9303"}));
    EXPECT_EQ(testdb::value("select f_peserta from t_jadwal where f_jadwal_id = 9303"), "1");
    EXPECT_ANY_THROW(registerOn(9501, 999999));
}

} // namespace

namespace {

TEST_F(KrsPaket, TheParticipantsOfAScheduleRowComeByIntakeAndNumber)
{
    testdb::exec("update t_mahasiswa set f_angkatan = '2019' where f_mahasiswa_id = 9503");
    for (int s : {9502, 9501, 9503})
        registerOn(s, 9304);
    TfrmPesertaJadwal w(QStringLiteral("9304"));
    EXPECT_EQ(gridRows(w.Grids, 0, 2), QStringList({"1|N03|CAKRA", "2|N01|ANI", "3|N02|BUDI"}));

    TfrmPesertaJadwal none(QStringLiteral("9301"));
    EXPECT_TRUE(none.Grids->IsEmptyList());
}

} // namespace
