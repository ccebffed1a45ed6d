// The selector chain: its controls in every layout, what a choice refills (and what a fill
// leaves unsignalled), and how the period header binds what is not chosen.

#include "platform/columncombo.h"
#include "selectors/periodheader.h"
#include "selectors/selectorchain.h"
#include "tests/support/gui.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

class SelectorChain : public ::testing::Test {
protected:
    // Departments 971 and 972 are of programme types A and B, and staff 97 is linked to both. Only
    // 971 has a programme, so choosing 972 leaves the programme combo with nothing to choose.
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_lokasikampus_id, "
            "f_programpendidikan) values (971, 'CA', 'CHAIN A', 1, 1, 'A'), (972, 'CB', 'CHAIN B', 1, 1, 'B'); "
            "insert into t_pegawai (f_pegawai_id, f_nip, f_namapegawai) values (97, '97', 'CHAIN'); "
            "insert into t_pegawailokasikerja (f_pegawai_id, f_jurusan_id) values (97, 971), (97, 972); "
            "insert into t_progdi (f_kodeprogdi, f_namaprogdi, f_jurusan_id) values ('C1', 'RANTAI', 971)"));
    }
    void SetUp() override
    {
        // Type A's active period is 2025/2026 semester 1 and type B's is 2024/2025 term 2; the
        // fills below select these periods.
        resetSession({.user = "chain",
                      .userId = "97",
                      .yearA = "2025/2026",
                      .semesterA = 1,
                      .yearB = "2024/2025",
                      .semesterB = 2});
    }

    // Builds chain options with the given parts and layout, leaving every other option at its
    // default; Form is the layout unless one is given.
    static TSelectorChain::Options options(TSelectorChain::Parts parts,
                                           TSelectorChain::Layout layout = TSelectorChain::Layout::Form)
    {
        TSelectorChain::Options o;
        o.parts = parts;
        o.layout = layout;
        return o;
    }
};

// The test expects this value to build all eleven combos listed below in each layout.
constexpr TSelectorChain::Parts Everything = TSelectorChain::Parts::fromInt(0x7ff);

TEST_F(SelectorChain, EveryLayoutBuildsEachPartUnderItsNameAndTheHeaderBoxesThePeriod)
{
    using L = TSelectorChain::Layout;
    // Each layout must create every part exactly once, under its object name, inside the chain.
    // Only Header adds a group box.
    for (const L layout : {L::Row, L::TwoRows, L::Header, L::Form}) {
        TSelectorChain chain(options(Everything, layout), nullptr);
        const std::pair<QComboBox *, const char *> parts[] = {{chain.cmbProgramPendidikan, "cmbProgramPendidikan"},
                                                              {chain.cmbJurusan, "cmbJurusan"},
                                                              {chain.cmbProgdi, "cmbProgdi"},
                                                              {chain.cmbKurikulum, "cmbKurikulum"},
                                                              {chain.cmbAngkatan, "cmbAngkatan"},
                                                              {chain.cmbJalurMasuk, "cmbJalurMasuk"},
                                                              {chain.cmbThakad, "cmbThakad"},
                                                              {chain.cmbSemester, "cmbSemester"},
                                                              {chain.cmbPerkuliahan, "cmbPerkuliahan"},
                                                              {chain.cmbSemesterMK, "cmbSemesterMK"},
                                                              {chain.cmbKelas, "cmbKelas"}};
        for (const auto &[combo, name] : parts) {
            ASSERT_NE(combo, nullptr) << name;
            EXPECT_EQ(combo->objectName(), QString::fromLatin1(name)) << int(layout);
            EXPECT_EQ(chain.findChildren<QComboBox *>(QString::fromLatin1(name)).size(), 1) << name;
            EXPECT_TRUE(chain.isAncestorOf(combo));
        }
        QGroupBox *box = chain.findChild<QGroupBox *>();
        if (layout != L::Header) {
            EXPECT_EQ(box, nullptr) << int(layout);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), "Periode Perkuliahan");
        // In the Header layout the year, semester and teaching-mode combos sit inside the box,
        // while department and intake stay directly on the chain.
        for (QComboBox *c : {chain.cmbThakad, chain.cmbSemester, chain.cmbPerkuliahan})
            EXPECT_EQ(c->parentWidget(), box) << c->objectName().toStdString();
        // cmbJurusan is a column combo, cast so that both fit one initializer list of QComboBox
        // pointers.
        for (QComboBox *c : {static_cast<QComboBox *>(chain.cmbJurusan), chain.cmbAngkatan})
            EXPECT_EQ(c->parentWidget(), &chain) << c->objectName().toStdString();
    }
}

// A programme type chosen by the operator refills its years (type B's start in 2004) and
// terms; a change the program makes does so only in a chain that follows every change.
// Filling never signals a choice.
TEST_F(SelectorChain, AProgrammeTypeRefillsItsPeriodOnTheChangesTheChainFollows)
{
    // Each case says whether the chain follows every programme change, whether the switch to type
    // B comes with an operator's chosen signal or only from selectByKey, and whether the period
    // should then be refilled.
    const struct {
        const char *name;
        bool followEvery, byOperator, refilled;
    } cases[] = {
        {"operator choice", false, true, true},
        {"program change, not followed", false, false, false},
        {"program change, followed", true, false, true},
        {"operator choice, followed", true, true, true},
    };
    for (const auto &c : cases) {
        TSelectorChain::Options o = options(TSelectorChain::ProgramPendidikan | TSelectorChain::Thakad |
                                            TSelectorChain::Semester | TSelectorChain::Perkuliahan);
        o.followEveryProgrammeChange = c.followEvery;
        TSelectorChain chain(o, nullptr);
        QList<TSelectorChain::Part> chosen;
        QObject::connect(&chain, &TSelectorChain::chosen, [&](TSelectorChain::Part p) { chosen << p; });
        // Filling selects type A and its active year but emits no chosen signal, so slots on
        // chosen do not run for the chain's own fill.
        chain.fill();
        EXPECT_EQ(chosen.size(), 0) << c.name;
        EXPECT_EQ(chain.programmeType(), "A");
        EXPECT_EQ(chain.cmbThakad->itemText(0), "1998/1999");
        EXPECT_EQ(chain.cmbThakad->currentText(), "2025/2026");

        // selectByKey changes the selection without emitting chosen. Such a change refills the
        // years and terms only when followEveryProgrammeChange is set.
        const int b = chain.cmbProgramPendidikan->selectByKey(QStringLiteral("B"));
        if (c.byOperator)
            Q_EMIT chain.cmbProgramPendidikan->chosen(b);
        // A refill shows type B's list, starting at 2004/2005 with three terms, instead of type
        // A's list from 1998/1999 with two. It also emits exactly one chosen signal.
        EXPECT_EQ(chain.cmbThakad->itemText(0), c.refilled ? "2004/2005" : "1998/1999") << c.name;
        EXPECT_EQ(chain.cmbSemester->count(), c.refilled ? 3 : 2) << c.name;
        EXPECT_EQ(chosen.size(), c.refilled ? 1 : 0) << c.name;
        if (c.refilled) {
            // After a refill, type B's active period from the session, 2024/2025 term 2, is
            // selected.
            EXPECT_EQ(chain.cmbThakad->currentText(), "2024/2025") << c.name;
            EXPECT_EQ(chain.cmbSemester->currentText(), "Cawu II") << c.name;
        }
    }
}

// Semesters counted from the intake follow the intake year and the academic year; named by
// the programme type, they stay as they are.
TEST_F(SelectorChain, CohortSemestersFollowTheIntakeAndTheYear)
{
    using S = TSelectorChain::Semesters;
    // ByCohort numbers the semesters from the intake year, while ByProgramme keeps the type's own
    // names whatever the intake.
    const struct {
        S semesters;
        QStringList after2025, after2024Intake;
    } cases[] = {
        {S::ByCohort, {"Semester 5", "Semester 6"}, {"Semester 3", "Semester 4"}},
        {S::ByProgramme, {"Semester Ganjil", "Semester Genap"}, {"Semester Ganjil", "Semester Genap"}},
    };
    for (const auto &c : cases) {
        // The header is built with the intake combo, and it is filled before any counter is
        // connected, so the fill counts as no change.
        TPeriodHeader header(nullptr, TSelectorChain::Angkatan, c.semesters);
        header.fill();
        int years = 0, cohorts = 0;
        QObject::connect(&header, &TPeriodHeader::yearChanged, [&] { ++years; });
        QObject::connect(&header, &TPeriodHeader::cohortChanged, [&] { ++cohorts; });
        // Intake 2023 is set without a signal. Activating 2025/2026 then makes it the third year
        // from the intake: years 1 and 2 are semesters 1 to 4, so ByCohort gives Semester 5 and 6.
        header.cmbAngkatan->setCurrentIndex(header.cmbAngkatan->findText("2023"));
        header.cmbThakad->setCurrentIndex(header.cmbThakad->findText("2025/2026"));
        Q_EMIT header.cmbThakad->activated(header.cmbThakad->currentIndex());
        EXPECT_EQ(comboItems(*header.cmbSemester), c.after2025);
        // Moving the intake to 2024 makes 2025/2026 its second year, so ByCohort gives Semester 3
        // and 4. Each activation emits its own signal once.
        header.cmbAngkatan->setCurrentIndex(header.cmbAngkatan->findText("2024"));
        Q_EMIT header.cmbAngkatan->activated(header.cmbAngkatan->currentIndex());
        EXPECT_EQ(comboItems(*header.cmbSemester), c.after2024Intake);
        EXPECT_EQ(years, 1);
        EXPECT_EQ(cohorts, 1);
    }
}

// The chains bind an unchosen department or programme as NULL; the period header binds it
// as 0, and the regular teaching mode where it shows none.
TEST_F(SelectorChain, UnchosenValuesBindAsEachChainHasThem)
{
    TSelectorChain chain(options(TSelectorChain::Jurusan | TSelectorChain::Progdi | TSelectorChain::Perkuliahan),
                         nullptr);
    chain.fill();
    // Passing 0 adds no extra part to the header.
    TPeriodHeader header(nullptr, 0, TSelectorChain::Semesters::ByProgramme);
    header.fill();
    for (TSelectorChain *c : {&chain, static_cast<TSelectorChain *>(&header)}) {
        // Department 972 has no programmes, so after the refill both objects have no programme
        // chosen.
        c->cmbJurusan->selectByKey(QStringLiteral("972")); // a department without programmes
        c->refillFromDepartment();
    }
    const QStringList names = {"progdi_id", "perkuliahan"};
    const StatementParams fromChain = chain.choiceParams(names);
    ASSERT_EQ(fromChain.size(), 2);
    // The chain binds the unchosen programme as a null value and the teaching mode as 1.
    EXPECT_TRUE(fromChain[0].second.isNull());
    EXPECT_EQ(fromChain[1].second.toInt(), 1);
    // The header keeps the names in the order asked. It binds the missing programme as a non-null
    // 0 and the teaching mode as 1.
    const StatementParams fromHeader = header.params(names);
    ASSERT_EQ(fromHeader.size(), 2);
    EXPECT_EQ(fromHeader[0].first, "progdi_id");
    EXPECT_EQ(fromHeader[0].second.toInt(), 0);
    EXPECT_FALSE(fromHeader[0].second.isNull());
    EXPECT_EQ(fromHeader[1].first, "perkuliahan");
    EXPECT_EQ(fromHeader[1].second.toInt(), 1);
}

} // namespace
