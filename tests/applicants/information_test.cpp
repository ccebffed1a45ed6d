// The applicant information dialog on the real database, opened as the acceptance lists
// open it: one study group's panel for an applicant of one group, both panels for an
// applicant registered in both, the second matched on his own birth date, school and
// school score.

#include "admission/registration/applicantinfo.h"
#include "admission/registration/unitInformasiCamaru.h"
#include "tests/applicants/fixture.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

struct Shown {
    QString nama, nama1;
    bool rekayasa = false, tataNiaga = false;
    QStringList engineering, commerce; // choices, ranks, receipt, priority, accepted
};

QStringList fieldsOf(const TfrmInformasiCamaru::GroupFields &g)
{
    QStringList out;
    for (int k = 0; k < 3; ++k)
        out << g.pilihan[k]->text() + "#" + g.rangking[k]->text();
    out << g.kwitansi->text() << g.prioritas->text() << g.diterima->text();
    return out;
}

// Opens the dialog as a list with this study group and caller code does, for the id.
Shown open(int id, const QString &kelompok, int callerCode)
{
    Shown s;
    ModalScripts modals;
    modals.on<TfrmInformasiCamaru>(QStringLiteral("TfrmInformasiCamaru"), [&](TfrmInformasiCamaru &d) {
        EXPECT_EQ(d.windowTitle(), "INFORMASI CAMARU");
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        s.nama = d.txtNama->text();
        s.nama1 = d.txtNama_1->text();
        s.rekayasa = !d.Rekayasa.panel->isHidden();
        s.tataNiaga = !d.TataNiaga.panel->isHidden();
        s.engineering = fieldsOf(d.Rekayasa);
        s.commerce = fieldsOf(d.TataNiaga);
    });
    // The regular list hands over no school score; the dialog does not need it.
    ApplicantInfoRequest request;
    request.camaruId = id;
    request.kelompok = kelompok;
    request.angkatan = QStringLiteral("2031");
    request.callerCode = callerCode;
    OpenApplicantInformation(nullptr, request);
    return s;
}

const QStringList Empty = {"#", "#", "#", "", "", ""};

} // namespace

class Information : public Applicants {
protected:
    // One person's biodata: the same in both registrations of the TN/TK case.
    static int registration(const char *kelompok, const char *nama, const char *nomor, const char *satu,
                            const char *dua, const char *nilai = "85.50")
    {
        return applicant({{"f_kelompokstudi", kelompok}, {"f_nama", nama}, {"f_nomorkwitansi", nomor},
                          {"f_pilihan_satu", satu}, {"f_pilihan_dua", dua}, {"f_rangking_satu", "4"},
                          {"f_rangking_dua", "11"}, {"f_prioritas", "1"}, {"f_tgllahir", "2008-05-17"},
                          {"f_kodesmu", "3374002"}, {"f_nilaisttb", nilai}});
    }
};

TEST_F(Information, OneStudyGroupShowsItsPanelAlone)
{
    const int tk = registration("R", "HANYA TEKNIK", "200001", "KG", "PM");
    testdb::exec(QStringLiteral("update t_camaru set f_progditerima = 'PM', f_kelas = 'A' where f_camaru_id = %1").arg(tk));
    const int tn = registration("T", "HANYA NIAGA", "200002", "AK", "AN", "70.00");

    const Shown r = open(tk, "R", 0);
    EXPECT_EQ(r.nama, "HANYA TEKNIK");
    EXPECT_TRUE(r.rekayasa);
    EXPECT_FALSE(r.tataNiaga);
    EXPECT_EQ(r.engineering, (QStringList{"GEDUNG#4", "MESIN#11", "#0", "200001", "TK", "PM - MESIN (KELAS PAGI)"}));
    EXPECT_EQ(r.nama1, "");

    const Shown t = open(tn, "T", 2);
    EXPECT_EQ(t.nama, "HANYA NIAGA");
    EXPECT_FALSE(t.rekayasa);
    EXPECT_TRUE(t.tataNiaga);
    EXPECT_EQ(t.commerce, (QStringList{"AKUNTANSI#4", "ADM NIAGA#11", "#0", "200002", "TK", ""}));
}

// Opened from either group, the other registration fills the other panel and txtNama_1.
TEST_F(Information, BothStudyGroupsFillBothPanels)
{
    const int r = registration("R", "DUA BIDANG R", "200001", "KG", "PM");
    const int t = registration("T", "DUA BIDANG T", "300002", "AN", "AK");
    // Another year and another score are other people.
    applicant({{"f_angkatan", "2030"}, {"f_kelompokstudi", "T"}, {"f_nama", "TAHUN LALU"}, {"f_tgllahir", "2008-05-17"},
               {"f_kodesmu", "3374002"}, {"f_nilaisttb", "85.50"}});
    applicant({{"f_kelompokstudi", "T"}, {"f_nama", "NILAI LAIN"}, {"f_tgllahir", "2008-05-17"},
               {"f_kodesmu", "3374002"}, {"f_nilaisttb", "85.00"}});
    const QStringList engineering = {"GEDUNG#4", "MESIN#11", "#0", "200001", "TK", ""};
    const QStringList commerce = {"ADM NIAGA#4", "AKUNTANSI#11", "#0", "300002", "TK", ""};

    for (const auto &[id, kelompok, nama, nama1] :
         {std::tuple{r, "R", "DUA BIDANG R", "DUA BIDANG T"}, std::tuple{t, "T", "DUA BIDANG T", "DUA BIDANG R"}}) {
        const Shown s = open(id, kelompok, 1);
        EXPECT_EQ(s.nama, nama) << kelompok;
        EXPECT_EQ(s.nama1, nama1) << kelompok;
        EXPECT_TRUE(s.rekayasa && s.tataNiaga) << kelompok;
        EXPECT_EQ(s.engineering, engineering) << kelompok;
        EXPECT_EQ(s.commerce, commerce) << kelompok;
    }
}

// Two registrations of the other group with his biodata leave the other one unknown: the
// applicant shows in his own group alone, without an error.
TEST_F(Information, TwoMatchesInTheOtherGroupShowTheOwnPanelAlone)
{
    const int r = registration("R", "DUA KALI DI T", "200001", "KG", "PM");
    registration("T", "PERTAMA", "300002", "AN", "AK");
    registration("T", "KEDUA", "300003", "AN", "AK");
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_statusambilduabidangstudicamaru(%1)").arg(r)), "TK");

    const Shown s = open(r, "R", 1);
    EXPECT_EQ(s.nama, "DUA KALI DI T");
    EXPECT_TRUE(s.rekayasa);
    EXPECT_FALSE(s.tataNiaga);
    EXPECT_EQ(s.nama1, "");
}

TEST_F(Information, UnknownApplicantLeavesEverythingEmpty)
{
    const Shown s = open(987654, "R", 0);
    EXPECT_EQ(s.nama, "");
    EXPECT_TRUE(s.rekayasa && s.tataNiaga);
    EXPECT_EQ(s.engineering, Empty);
    EXPECT_EQ(s.commerce, Empty);
}
