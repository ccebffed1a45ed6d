// The class move on the real database: the refusal of equal letters, and the move of
// ticked students without registrations, also when one registers after the load.

#include "tests/krs/fixture.h"

#include "students/unitPindahKelas.h"
#include "tests/support/gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

using PindahKelas = Krs;

void open(TfrmPindahKelas &w)
{
    Q_EMIT w.Chain->cmbJurusan->chosen(w.Chain->cmbJurusan->selectByKey(QStringLiteral("901")));
    w.Chain->cmbThakad->setCurrentText(QStringLiteral("2025/2026"));
    w.Chain->cmbSemester->setCurrentIndex(0);
    w.cmbAngkatan->setCurrentText(QStringLiteral("2020"));
    Q_EMIT w.Chain->cmbProgdi->chosen(w.Chain->cmbProgdi->selectByKey(QStringLiteral("911")));
}

TEST_F(PindahKelas, EqualLettersAreRefusedAndNothingMoves)
{
    TfrmPindahKelas w;
    open(w);
    w.cmbKelas2->setCurrentText(QStringLiteral("A"));
    w.CekAll->click();
    w.btnProses->click();
    EXPECT_EQ(testDialogs().texts(), QStringList({"KELAS TUJUAN TIDAK BOLEH SAMA"}));
    EXPECT_EQ(testdb::value("select count(*) from t_mahasiswahistori where f_kelas = 'B' and f_mahasiswa_id > 9500"),
              "1");
}

// N01 has registered credits on the list; N03 registers after the load: both stay in A.
// Every source student is ticked; only N02 moves.
TEST_F(PindahKelas, AMoveSparesStudentsWithRegistrationsAlsoThoseRegisteredAfterTheLoad)
{
    registerOn(9501, 9304);
    TfrmPindahKelas w;
    open(w);
    EXPECT_EQ(column(w.Grid, 3), QStringList({"N01", "N02", "N03"})); // by name: ANI, BUDI, CAKRA
    EXPECT_EQ(column(w.Grid, TfrmPindahKelas::ColSks), QStringList({"2", "0", "0"}));
    EXPECT_EQ(column(w.GridMhs, 2), QStringList({"N04"}));
    registerOn(9503, 9303);
    w.CekAll->click();
    testDialogs().confirmAnswers = {true};
    w.btnProses->click();
    EXPECT_EQ(column(w.Grid, 3), QStringList({"N01", "N03"}));
    EXPECT_EQ(column(w.GridMhs, 2), QStringList({"N02", "N04"}));
    EXPECT_TRUE(w.btnProses->isEnabled());
}

} // namespace
