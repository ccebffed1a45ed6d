// The weights dialog: the UAS weight balances on every change, a sum above 100 sets the
// changed weight back to 0; a save writes the weights and recomputes the row's final
// marks together, and a failed recomputation writes neither.

#include "tests/grades/fixture.h"

#include "database/errors.h"
#include "grades/frmEntriNilai.h"
#include "grades/unitBobotNilai.h"
#include "platform/columncombo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using Weights = Grades;

struct Opener : GradeWeightsOpener {
    QString jadwal = QStringLiteral("9304");
    int reloads = 0;
    QString weightsJadwalId() const override { return jadwal; }
    void weightsSaved() override { ++reloads; }
};

QString shown(TfrmBobotNilai &d)
{
    return d.edtTugas->text() + u'/' + d.edtUTS->text() + u'/' + d.edtUAS->text();
}

TEST_F(Weights, TheUasWeightIsWhatRemainsAndASumAboveAHundredFallsBack)
{
    Opener o;
    TfrmBobotNilai d(o);
    EXPECT_EQ(shown(d), "0/0/100");
    const struct {
        int tugas, uts;
        const char *expected;
        bool warned;
    } cases[] = {
        {30, 30, "30/30/40", false},
        {30, 70, "30/70/0", false},
        {30, 75, "30/0/70", true}, // one step more on UTS
        {100, 0, "100/0/0", false},
        {100, 5, "100/0/0", true},
    };
    for (const auto &c : cases) {
        testDialogs().reset();
        d.spinTugas->setValue(c.tugas);
        d.spinUTS->setValue(c.uts);
        EXPECT_EQ(shown(d), QLatin1String(c.expected)) << c.tugas << "+" << c.uts;
        EXPECT_EQ(testDialogs().texts(),
                  c.warned ? QStringList({"TOTAL BOBOT LEBIH DARI 100 PERSEN"}) : QStringList());
    }
    // Keys step the spinner as the arrows do.
    d.spinTugas->setValue(20);
    d.spinUTS->setValue(20);
    pressKey(d.spinUTS, Qt::Key_Up);
    EXPECT_EQ(shown(d), "20/25/55");
}

TEST_F(Weights, ASaveWritesTheWeightsRecomputesTheRowAndReloadsTheOpener)
{
    testdb::exec(QStringLiteral("update t_krs set f_tugas = 90, f_uts = 40, f_uas = 40 where f_krs_id = %1").arg(krs(9501)));
    Opener o;
    TfrmBobotNilai d(o);
    d.spinTugas->setValue(60);
    d.spinUTS->setValue(20);
    testDialogs().confirmAnswers = {false};
    d.btnOk->click();
    EXPECT_EQ(testdb::value("select f_bobotuas from t_jadwal where f_jadwal_id = 9304"), "100");
    EXPECT_EQ(o.reloads, 0);

    testDialogs().confirmAnswers = {true};
    d.btnOk->click();
    EXPECT_EQ(testdb::rows("select f_bobottugas, f_bobotuts, f_bobotuas from t_jadwal where f_jadwal_id = 9304"),
              QStringList({"60|20|20"}));
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nilaiakhir::integer || f_nilaihuruf from t_krs where f_krs_id = %1")
                                .arg(krs(9501))),
              "70B");
    EXPECT_EQ(o.reloads, 1);
}

// The recomputation is made to fail: the new weights are rolled back with it.
TEST_F(Weights, AFailedRecomputationLeavesTheOldWeightsBesideTheOldFinalMarks)
{
    const QString body = testdb::value("select pg_get_functiondef('fn_updatenilaiakhirjadwal'::regproc)");
    testdb::exec("create or replace function fn_updatenilaiakhirjadwal(jadwal_id integer) returns integer "
                 "language plpgsql as $$ begin raise exception 'RUSAK'; end $$");
    Opener o;
    TfrmBobotNilai d(o);
    d.spinTugas->setValue(50);
    testDialogs().confirmAnswers = {true};
    d.btnOk->click();
    testdb::exec(body);
    EXPECT_EQ(testdb::value("select f_bobottugas from t_jadwal where f_jadwal_id = 9304"), "0");
    EXPECT_EQ(o.reloads, 0);
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_TRUE(testDialogs().shown[1].text.contains(QStringLiteral("RUSAK")));
}

// The staff window opens the dialog on its class and shows the new weights after a save.
TEST_F(Weights, TheStaffWindowOpensTheDialogOnItsClassAndReloads)
{
    ModalScripts modal;
    modal.on<TfrmBobotNilai>(QStringLiteral("TfrmBobotNilai"), [](TfrmBobotNilai &d) {
        d.spinUTS->setValue(40);
        testDialogs().confirmAnswers = {true};
        d.btnOk->click();
    });
    TfrmInputNilai w;
    choosePeriod(*w.Chain);
    w.Button1->click();
    EXPECT_EQ(modal.opened, QStringList({"TfrmBobotNilai"}));
    EXPECT_EQ(w.Grid->Cells(TfrmInputNilai::ColUas, 0), "UAS\n60 %");
}

} // namespace
