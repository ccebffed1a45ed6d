// The browse of the web-track applicants and the acceptance of the JSP, BidikMisi and
// cooperation tracks, on the real database.

#include "admission/registration/radiogroup.h"
#include "admission/webtrack/unitEditPenerimaanBidikMisi.h"
#include "admission/webtrack/unitEditPenerimaanJSP.h"
#include "admission/webtrack/unitEditPenerimaanKerjasama.h"
#include "admission/webtrack/unitMahasiswaBaru.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printto.h"
#include "tests/webtracks/fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>

namespace {

// (f_progditerima, f_statusdaftarulang) of each applicant, by id.
QStringList acceptance(const QString &ids)
{
    return testdb::rows(QStringLiteral("select f_mahasiswabaru_id || ':' || coalesce(f_progditerima::text, '-') || ',' || "
                                       "f_statusdaftarulang from t_mahasiswabaru where f_mahasiswabaru_id in (%1) "
                                       "order by 1")
                            .arg(ids));
}

void chooseProgramme(TColumnComboBox *cmb, int id)
{
    cmb->selectByKey(QString::number(id));
}

// Ticks exactly the rows whose id is listed, as clicks on the boxes.
void tickOnly(TStringGrid *grid, const QStringList &ids)
{
    for (int row = 1; row < grid->RowCount(); ++row)
        if (grid->GetCheckBoxState(2, row) != ids.contains(grid->Cells(1, row)))
            clickCheckBox(grid, 2, row);
}

QString printed(const std::function<bool(const QString &)> &print)
{
    const QString pdf = testdb::tempDir() + QStringLiteral("/list.pdf");
    EXPECT_TRUE(print(pdf));
    return pdfText(pdf);
}

} // namespace

// Only a receipt number that differs from the web user name marks complete data; the
// three choices share one cell on three lines and the row grows to show them.
TEST_F(WebTracks, BrowseListsIncompleteApplicantsOnlyUnderDataBelumLengkap)
{
    applicant(101, "B", "jsp.ani", "ANI", 11, 12);
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_pilihan_tiga = 21 where f_mahasiswabaru_id = 101"));
    applicant(102, "B", "jsp.budi", "BUDI", 12, 0, "jsp.budi");
    applicant(103, "F", "bm.cici", "CICI", 11);
    TfrmMahasiswaBaru w;
    chooseYear(w.cmbAngkatan);
    w.cmbJalurMasuk->selectByKey(QStringLiteral("B"));
    const struct {
        int status;
        QStringList ids;
    } cases[] = {{TfrmMahasiswaBaru::DataLengkap, {"101"}}, {TfrmMahasiswaBaru::DataBelumLengkap, {"102"}}};
    for (const auto &c : cases) {
        w.cmbStatus->setCurrentIndex(c.status);
        clickButton(&w, "btnBrowse");
        EXPECT_EQ(column(w.Grid, 1), c.ids) << c.status;
    }
    w.cmbStatus->setCurrentIndex(TfrmMahasiswaBaru::DataLengkap);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(w.Grid->Cells(5, 1), QStringLiteral("D3 KONSTRUKSI SIPIL\nD3 KONSTRUKSI GEDUNG\nD3 AKUNTANSI"));
    EXPECT_GT(w.Grid->RowHeights(1), 2 * w.Grid->DefaultRowHeight());
}

class JspAcceptance : public WebTracks {
protected:
    void SetUp() override
    {
        WebTracks::SetUp();
        // Programme 11 offers its evening variant 12 and no reserve one.
        testdb::exec(QStringLiteral("insert into t_web_progdi (f_namaprogdi, f_progdi_id, f_progdisore, f_progdicadangan, "
                                    "f_jalurmasuk, f_kelompokstudi, f_urutan) values ('KONSTRUKSI SIPIL', 11, 12, null, "
                                    "'B', 'R', 1), ('KONSTRUKSI GEDUNG', 12, null, null, 'B', 'R', 2)"));
        applicant(201, "B", "jsp.a", "AGUS", 11);
        applicant(202, "B", "jsp.b", "BELLA", 11);
        applicant(203, "B", "jsp.c", "CANDRA", 11);
        applicant(204, "B", "jsp.d", "DIAN", 11);        // not nominated
        applicant(205, "B", "jsp.e", "EKO", 11, 0, "jsp.e"); // incomplete
        applicant(206, "B", "jsp.f", "FAJAR", 12);       // another first choice
        testdb::exec(QStringLiteral(
            "update t_mahasiswabaru set f_datavalid = 'Y', f_lock = 'Y', f_nilaijsp_admin_check = 'T', "
            "  f_kandidatjsp = case when f_mahasiswabaru_id = 204 then 0 else 1 end;"
            "update t_mahasiswabaru m set f_kelompokjsp = v.kelompok, f_totalnilaiujian = v.nilai"
            "  from (values (201, '1', 80), (202, '1', 90), (203, '2', 99)) v (id, kelompok, nilai)"
            " where m.f_mahasiswabaru_id = v.id;"
            // A re-registered applicant keeps his status whatever the JSP window writes.
            "update t_mahasiswabaru set f_statusdaftarulang = 1 where f_mahasiswabaru_id = 201;"));
    }
};

// The ranking: group, then score from high to low; a tick accepts into the first choice,
// an untick withdraws, and the re-registration status is never touched.
TEST_F(JspAcceptance, SaveWritesEveryRowAndLeavesReRegistrationAlone)
{
    TfrmEditPenerimaanJSP w;
    chooseYear(w.cmbAngkatan);
    chooseProgramme(w.cmbProgdi, 11);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(gridRows(w.Grid, 4, 9), (QStringList{"BELLA|jsp.b|K202|90||PRESTASI AKADEMIK",
                                                   "AGUS|jsp.a|K201|80||PRESTASI AKADEMIK",
                                                   "CANDRA|jsp.c|K203|99||PRESTASI NON AKADEMIK"}));
    tickOnly(w.Grid, {"201", "203"});
    clickButton(&w, "BitBtn2");
    EXPECT_EQ(acceptance(QStringLiteral("201, 202, 203")), (QStringList{"201:11,1", "202:-,0", "203:11,0"}));
    EXPECT_EQ(column(w.Grid, 11), (QStringList{"", "KONSTRUKSI SIPIL - PAGI", "KONSTRUKSI SIPIL - PAGI"}));

    w.cekAll->click(); // ticked: every box
    w.cekAll->click(); // cleared: every box
    clickButton(&w, "BitBtn2");
    EXPECT_EQ(acceptance(QStringLiteral("201, 202, 203")), (QStringList{"201:-,1", "202:-,0", "203:-,0"}));
}

// The dialog moves an accepted applicant to the evening variant; saving the list with his
// box still ticked puts him back into the first choice. A variant not set up is refused.
TEST_F(JspAcceptance, DialogMovesToAVariantAndTheListSaveMovesBack)
{
    TfrmEditPenerimaanJSP w;
    chooseYear(w.cmbAngkatan);
    chooseProgramme(w.cmbProgdi, 11);
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_progditerima = 11 where f_mahasiswabaru_id = 201"));
    clickButton(&w, "btnBrowse");
    ModalScripts modals;
    QStringList offered;
    int chosen = 0;
    modals.on<TfrmEditPenerimaanJSP1>(QStringLiteral("TfrmEditPenerimaanJSP1"), [&](TfrmEditPenerimaanJSP1 &d) {
        offered = {d.rbParent->button(0)->text(), d.rbParent->button(1)->text(), d.rbParent->button(2)->text()};
        d.rbParent->setItemIndex(chosen);
        d.Button1->click();
    });
    auto choose = [&](int index) {
        chosen = index;
        enterOnRow(w.Grid, findRow(w.Grid, 1, QStringLiteral("201")));
    };
    choose(2); // the reserve variant, not set up
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("PROGRAM STUDI YANG DIPILIH BELUM DISETUP")});
    EXPECT_EQ(offered, (QStringList{"KONSTRUKSI SIPIL - PAGI", "KONSTRUKSI GEDUNG - PAGI", ""}));
    EXPECT_EQ(acceptance(QStringLiteral("201")), QStringList{"201:11,1"});

    choose(1);
    EXPECT_EQ(acceptance(QStringLiteral("201")), QStringList{"201:12,1"});
    const int moved = findRow(w.Grid, 1, QStringLiteral("201"));
    EXPECT_EQ(w.Grid->Cells(11, moved), QStringLiteral("KONSTRUKSI GEDUNG - PAGI"));
    EXPECT_TRUE(w.Grid->GetCheckBoxState(2, moved));
    clickButton(&w, "BitBtn2");
    EXPECT_EQ(acceptance(QStringLiteral("201")), QStringList{"201:11,1"});
}

// BidikMisi: only the programme's candidates, by the rank in the matching choice; saving
// gives (programme, 1) or (null, 0); the password column stays empty.
TEST_F(WebTracks, BidikMisiSaveAcceptsAndReRegistersWithoutPasswords)
{
    testdb::exec(QStringLiteral("insert into t_web_progdi (f_namaprogdi, f_progdi_id, f_jalurmasuk, f_kelompokstudi) "
                                "values ('KONSTRUKSI SIPIL', 11, 'F', 'R')"));
    applicant(301, "F", "bm.a", "ANDI", 11);
    applicant(302, "F", "bm.b", "BUNGA", 12, 11);
    applicant(303, "F", "bm.c", "CITRA", 11); // a candidate of another programme
    testdb::exec(QStringLiteral(
        "update t_mahasiswabaru set f_nilaijsp_admin_check = 'T', f_kandidatjsp = case f_mahasiswabaru_id when 303 then "
        "12 else 11 end, f_rangking_satu = 2, f_rangking_dua = 1;"
        "update t_mahasiswabaru set f_progditerima = 11, f_statusdaftarulang = 1 where f_mahasiswabaru_id = 302;"));
    TfrmEditPenerimaanBidikMisi w;
    chooseYear(w.cmbAngkatan);
    chooseProgramme(w.cmbProgdi, 11);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(gridRows(w.Grid, 1, 2), (QStringList{"302|", "301|"}));
    EXPECT_EQ(column(w.Grid, 9), (QStringList{"2", "1"}));
    EXPECT_TRUE(w.Grid->GetCheckBoxState(2, 1));
    EXPECT_EQ(column(w.Grid, 14), (QStringList{"", ""}));
    EXPECT_EQ(w.Grid->Cells(13, 1), QStringLiteral("11"));

    tickOnly(w.Grid, {"301"});
    clickButton(&w, "BitBtn2");
    EXPECT_EQ(acceptance(QStringLiteral("301, 302, 303")), (QStringList{"301:11,1", "302:-,0", "303:-,0"}));
    EXPECT_TRUE(printed([&](const QString &pdf) { return w.PrintList(SnapshotPrintJob::Output::Export, pdf); })
                    .contains(QStringLiteral("ANDI")));
}

// Cooperation: a ticked second-choice applicant is accepted into his first choice and then
// shows as accepted there; unticking a paid, re-registered applicant resets him.
TEST_F(WebTracks, CooperationAcceptsIntoTheFirstChoiceAndUntickResetsThePaid)
{
    testdb::exec(QStringLiteral("insert into t_web_progdi (f_namaprogdi, f_progdi_id, f_jalurmasuk, f_kelompokstudi, "
                                "f_urutan) values ('AKUNTANSI', 21, 'C', 'T', 1), ('ADMINISTRASI BISNIS', 22, 'C', 'T', 2)"));
    applicant(401, "C", "ks.a", "ARIF", 21, 22);
    applicant(402, "C", "ks.b", "BAYU", 22, 21);
    applicant(403, "D", "ks.c", "CAKRA", 21);
    applicant(404, "C", "ks.d", "DEWI", 21);
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_progditerima = 21, f_statusdaftarulang = 1 "
                                "where f_mahasiswabaru_id = 404"));
    TfrmEditPenerimaanKerjasama w;
    chooseYear(w.cmbAngkatan);
    w.cmbJalurmasuk->setItemIndex(w.cmbJalurmasuk->selectByKey(QStringLiteral("C")));
    Q_EMIT w.cmbJalurmasuk->activated(w.cmbJalurmasuk->ItemIndex());
    chooseProgramme(w.cmbProgdi, 21);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"401", "402", "404"}));
    EXPECT_EQ(column(w.Grid, 9), (QStringList{"1", "2", "1"}));
    tickOnly(w.Grid, {"402"});
    clickButton(&w, "BitBtn2");
    EXPECT_EQ(acceptance(QStringLiteral("401, 402, 403, 404")),
              (QStringList{"401:-,0", "402:22,1", "403:-,0", "404:-,0"}));

    chooseProgramme(w.cmbProgdi, 22);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(gridRows(w.Grid, 1, 2), (QStringList{"401|", "402|"}));
    EXPECT_TRUE(w.Grid->GetCheckBoxState(2, 2));
    const QString text = printed([&](const QString &pdf) { return w.PrintList(SnapshotPrintJob::Output::Export, pdf); });
    EXPECT_TRUE(text.contains(QStringLiteral("BAYU"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ARIF"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("JALUR KERJASAMA C - PROGRAM STUDI ADMINISTRASI BISNIS"))) << text.toStdString();
}

// The JSP prints: the nomination and the accepted list, each with its own title.
TEST_F(JspAcceptance, PrintsTheNominationAndTheAccepted)
{
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_progditerima = 11, f_sumbangan = 2500000 "
                                "where f_mahasiswabaru_id = 202"));
    TfrmEditPenerimaanJSP w;
    chooseYear(w.cmbAngkatan);
    chooseProgramme(w.cmbProgdi, 11);
    const QString all = printed([&](const QString &pdf) {
        return w.PrintList(TfrmEditPenerimaanJSP::DaftarLolosNilai, SnapshotPrintJob::Output::Export, pdf);
    });
    for (const char *text : {"CETAK DAFTAR LOLOS NOMINASI NILAI", "PROGRAM STUDI KONSTRUKSI SIPIL", "AGUS", "BELLA",
                             "2,500,000", "JUMLAH 3 MAHASISWA BARU"})
        EXPECT_TRUE(all.contains(QLatin1String(text))) << text << "\n" << all.toStdString();
    const QString accepted = printed([&](const QString &pdf) {
        return w.PrintList(TfrmEditPenerimaanJSP::DaftarDiterima, SnapshotPrintJob::Output::Export, pdf);
    });
    EXPECT_TRUE(accepted.contains(QStringLiteral("CETAK DAFTAR DITERIMA"))) << accepted.toStdString();
    EXPECT_TRUE(accepted.contains(QStringLiteral("BELLA"))) << accepted.toStdString();
    EXPECT_FALSE(accepted.contains(QStringLiteral("AGUS"))) << accepted.toStdString();
}
