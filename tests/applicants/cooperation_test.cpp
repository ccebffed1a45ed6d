// Cooperation choices on the real database: the option list and its add dialog, one
// applicant's choices found by test number, saved and reset, and the list of candidates
// by partner university and location.

#include "admission/registration/unitEditKerjasama.h"
#include "admission/registration/unitEksportKerjasama.h"
#include "admission/registration/unitSetupPilihanJurusan.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "tests/applicants/fixture.h"
#include "tests/support/pdftext.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class Cooperation : public Applicants {
protected:
    void SetUp() override
    {
        Applicants::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_daftarpilihanjurusankerjasama;"
            "insert into k_pilihanuniversitas (f_kode, f_nama) values ('1', 'Undip'), ('2', 'Unnes') on conflict do nothing;"
            "insert into k_pilihanjurusankerjasama (f_kode, f_nama) values ('101', 'TEKNIK SIPIL'), ('102', 'AKUNTANSI')"
            "  on conflict do nothing;"
            "insert into k_pilihanjenjangkerjasama (f_kode, f_nama) values ('S1', 'STRATA 1') on conflict do nothing;"
            "insert into k_lokasipendaftaran (f_kode, f_nama) values ('2', 'CABANG') on conflict do nothing;"));
    }

    // A written-test applicant of engineering at location 1 with a test number.
    static int candidate(const char *nama, const char *noujian, const char *universitas,
                         const QMap<QString, QString> &more = {})
    {
        QMap<QString, QString> c = {{"f_nama", nama}, {"f_noujian", noujian}, {"f_pilihanuniversitas", universitas},
                                    {"f_pilihanjurusan_kerjasama_1", "101"}, {"f_jenjangjurusan_kerjasama_1", "S1"}};
        c.insert(more);
        return applicant(c);
    }
};

// Options are added one after another in the open dialog and listed with the university's
// name in capitals; an option offered already is refused naming it, and nothing is added.
TEST_F(Cooperation, OptionsAreAddedWhileTheDialogStaysOpen)
{
    TfrmSetupPilihanJurusanKerjasama list;
    EXPECT_TRUE(list.Grid->IsEmptyList());
    ModalScripts modals;
    modals.on<TfrmSetupPilihanJurusanKerjasama1>(
        QStringLiteral("TfrmSetupPilihanJurusanKerjasama1"), [&](TfrmSetupPilihanJurusanKerjasama1 &d) {
            EXPECT_EQ(d.cmbPT->selectedText(0), "1"); // the "none" university is not offered
            d.btnTambahBaru->click();
            EXPECT_TRUE(testDialogs().texts().isEmpty());
            d.btnTambahBaru->click();
            EXPECT_EQ(testDialogs().texts(), QStringList{"PILIHAN UNIVERSITAS UNDIP, JURUSAN -, JENJANG - SUDAH ADA"});
            d.cmbPT->selectByKey("2");
            d.cmbJurusan->selectByKey("102");
            d.btnTambahBaru->click();
            EXPECT_EQ(gridRows(list.Grid, 2, 4), (QStringList{"UNDIP|-|-", "UNNES|AKUNTANSI|-"}));
        });
    list.btnTambah->click();
    EXPECT_EQ(testdb::value("select count(*) from t_daftarpilihanjurusankerjasama"), "2");
}

// Found by study group, year and test number; a changed number lets go of the applicant;
// "&BATALKAN" writes the "none" codes and shows them.
TEST_F(Cooperation, ChoicesAreSavedAndResetForTheHeldApplicant)
{
    const int id = candidate("PEMILIH", "R10001", "0", {{"f_pilihanjurusan_kerjasama_1", "100"},
                                                       {"f_jenjangjurusan_kerjasama_1", "-"}});
    applicant({{"f_nama", "NIAGA"}, {"f_kelompokstudi", "T"}, {"f_noujian", "T10001"}});
    applicant({{"f_nama", "LALU"}, {"f_angkatan", "2030"}, {"f_noujian", "R10009"}});
    TfrmEditKerjasama w;
    EXPECT_EQ(w.held(), "");
    EXPECT_FALSE(w.GroupBox1->isEnabled());
    for (const char *other : {"T10001", "R10009"}) {
        testDialogs().reset();
        w.edtNomor->setText(other);
        w.btnOK->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{"TIDAK DIKETEMUKAN NO UJIAN PADA DATABASE, PERIKSA KEMBALI "})
            << other;
        EXPECT_EQ(w.held(), "") << other;
    }
    testDialogs().reset();
    w.edtNomor->setText("R10001");
    w.btnOK->click();
    EXPECT_EQ(w.edtNama->text(), "PEMILIH");
    EXPECT_TRUE(w.GroupBox1->isEnabled());
    w.cmbUniversitas->selectByKey("2");
    w.cmbJurusan_1->selectByKey("102");
    w.cmbJenjang_1->selectByKey("S1");
    // Typing lets go of the applicant: nothing is written.
    w.edtNomor->setText("R1000");
    EXPECT_EQ(w.held(), "");
    w.btnSimpan->click();
    EXPECT_EQ(camaruColumn(id, "f_pilihanuniversitas"), "0");

    w.edtNomor->setText("R10001");
    w.btnOK->click();
    w.cmbUniversitas->selectByKey("2");
    w.cmbJurusan_1->selectByKey("102");
    w.cmbJenjang_1->selectByKey("S1");
    w.btnSimpan->click();
    const QString choices = "concat_ws('|', f_pilihanuniversitas, f_pilihanjurusan_kerjasama_1, "
                            "f_jenjangjurusan_kerjasama_1, f_pilihanjurusan_kerjasama_2, f_jenjangjurusan_kerjasama_2)";
    EXPECT_EQ(camaruColumn(id, choices), "2|102|S1|100|-");
    EXPECT_EQ(testDialogs().texts(), QStringList{"DATA TELAH DIUPDATE"});
    EXPECT_EQ(w.held(), "");

    testDialogs().reset();
    w.btnOK->click();
    EXPECT_EQ(w.cmbUniversitas->selectedText(0), "2");
    w.btnBatalkan->click();
    EXPECT_EQ(camaruColumn(id, choices), "0|100|-|100|-");
    EXPECT_EQ(w.cmbUniversitas->selectedText(0), "0");
    EXPECT_EQ(w.cmbJurusan_1->selectedText(0), "100");
    EXPECT_EQ(w.cmbJenjang_1->selectedText(0), "-");
    EXPECT_EQ(testDialogs().texts(), QStringList{"DATA TELAH DIRESET"});
}

// Only written-test applicants with a test number, not accepted, of the year, group and
// location: "ALL" takes every partner university but none, the code '0' exactly those
// without one.
TEST_F(Cooperation, CandidatesByUniversityAndLocation)
{
    candidate("UNDIP SATU", "R10002", "1");
    candidate("UNNES", "R10001", "2");
    candidate("TANPA PT", "R10003", "0");
    candidate("DITERIMA", "R10004", "1", {{"f_progditerima", "KG"}, {"f_kelas", "A"}});
    candidate("CABANG", "R20001", "1", {{"f_lokasipendaftaran", "2"}});
    candidate("BELUM UJIAN", "NULL", "1");
    candidate("JSP", "R10005", "1", {{"f_jalurmasuk", "B"}});
    candidate("NIAGA", "T10001", "1", {{"f_kelompokstudi", "T"}});
    TfrmExportKerjasama w;
    EXPECT_EQ(w.cmbPTPilihan->selectedText(0), "ALL");
    EXPECT_EQ(w.cmbPTPilihan->selectedText(1), "SELURUHNYA");
    const struct {
        const char *pilihan;
        QStringList names;
    } cases[] = {{"ALL", {"UNDIP SATU", "UNNES"}}, {"1", {"UNDIP SATU"}}, {"0", {"TANPA PT"}}};
    for (const auto &c : cases) {
        w.cmbPTPilihan->selectByKey(c.pilihan);
        w.btnBrowse->click();
        EXPECT_EQ(column(w.Grid, 2), c.names) << c.pilihan;
    }
    w.cmbPTPilihan->selectByKey("ALL");
    w.btnBrowse->click();
    EXPECT_EQ(gridRows(w.Grid, 2, 7), (QStringList{"UNDIP SATU|R10002||Undip|TEKNIK SIPIL|STRATA 1",
                                                   "UNNES|R10001||Unnes|TEKNIK SIPIL|STRATA 1"}));
    const QString pdf = root + QStringLiteral("/kerjasama.pdf");
    w.Print(SnapshotPrintJob::Output::Export, pdf);
    ASSERT_TRUE(testDialogs().texts().isEmpty()) << testDialogs().texts().join(u';').toStdString();
    const QString text = pdfText(pdf);
    for (const char *part : {"DAFTAR CALON MAHASISWA PILIHAN PT KERJASAMA 2031", "BIDANG STUDI REKAYASA", "UNDIP SATU",
                             "JUMLAH 2 CALON MAHASISWA"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}
