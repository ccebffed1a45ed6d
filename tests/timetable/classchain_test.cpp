// The class selector chain: a choice refills what depends on it, reports the part chosen,
// and hands a statement only the parameters it names.

#include "tests/timetable/fixture.h"

namespace {

using ClassChain = Timetable;

TEST_F(ClassChain, AChoiceRefillsItsDependantsAndReportsThePart)
{
    testdb::exec("insert into t_matakuliah (f_matakuliah_id, f_kodemk, f_namamk, f_jurusan_id, f_progdi_id,"
                 " f_kurikulum) values (9199, 'K1', 'KURIKULUM BARU', 901, 912, '2020')");
    TClassChain chain(TClassChain::WithClass);
    QList<TClassChain::Part> parts;
    QObject::connect(&chain, &TClassChain::changed, [&](TClassChain::Part p) { parts.append(p); });

    choose(chain, "901", "912");
    EXPECT_EQ(parts, (QList<TClassChain::Part>{TClassChain::Jurusan, TClassChain::Progdi}));
    EXPECT_EQ(chain.cmbKurikulum->currentText(), "2020");
    EXPECT_EQ(chain.cmbSemester->currentText(), "Semester Ganjil");
    EXPECT_EQ(chain.paket(), "1");
    EXPECT_EQ(chain.kelas(), "A");
    EXPECT_EQ(chain.cmbKelas->count(), 26);

    // A department choice refills the programmes and with them the curricula.
    Q_EMIT chain.cmbJurusan->chosen(chain.cmbJurusan->selectByKey("901"));
    EXPECT_EQ(chain.progdiId(), "911");
    EXPECT_EQ(chain.kurikulum(), "2012");

    const QString sql = "select 1 where (:progdi_id, :kelas, :semester) is not null";
    const StatementParams p = chain.params(sql);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].first, "progdi_id");
    EXPECT_EQ(p[0].second.toInt(), 911);
    EXPECT_EQ(p[1].first, "semester");
    EXPECT_EQ(p[1].second.toInt(), 1);
    EXPECT_EQ(p[2].first, "kelas");
}

} // namespace
