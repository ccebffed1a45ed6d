// The applicant editor over a real browse: a new direct-entry applicant, a biodata update
// that leaves the choices alone, the written-test applicant shown with his choices, and
// the editor's scan of a registration line.

#include "admission/registration/unitEditCamaru.h"
#include "admission/registration/unitFileOMR.h"
#include "admission/registration/unitTambahCamaru.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "tests/admissionreturns/fixture.h"
#include "tests/applicants/fixture.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void select(TfrmEditCamaru &w, int programme, int track)
{
    w.cmbProgdi->setItemIndex(programme);
    Q_EMIT w.cmbProgdi->chosen(programme);
    w.cmbJalurMasuk->setItemIndex(track);
    Q_EMIT w.cmbJalurMasuk->chosen(track);
    w.btnBrowse->click();
}

// The scanned lines of the return desks' suite.
struct JspLines : Returns {
    using Returns::validLine;
    using Returns::writeFile;
};

} // namespace

class Editor : public Applicants {};

// The new applicant takes the browse's group, track and programme: accepted there, the
// programme also his first choice, class 'A', no receipt. A blank name saves nothing.
TEST_F(Editor, NewApplicantIsAcceptedIntoTheBrowsedProgramme)
{
    TfrmEditCamaru w;
    select(w, 1, 1); // PM, JSP
    ModalScripts modals;
    modals.on<TfrmTambahCamaru>(QStringLiteral("TfrmTambahCamaru"), [&](TfrmTambahCamaru &e) {
        EXPECT_EQ(e.mode(), 0);
        EXPECT_TRUE(e.GroupPilihan->isHidden());
        EXPECT_FALSE(e.cmbProgdi->isHidden());
        EXPECT_FALSE(e.cmbProgdi->isEnabled());
        EXPECT_EQ(e.cmbProgdi->selectedText(3), "PM");
        EXPECT_EQ(e.cmbJalurMasuk->selectedText(0), "B");
        EXPECT_TRUE(e.btnScan->isHidden());
        e.lblNama->setText("  ");
        e.btnSimpan->click();
        EXPECT_EQ(testdb::value("select count(*) from t_camaru"), "0");
        EXPECT_TRUE(testDialogs().texts().isEmpty());
        e.lblNama->setText("BARU MASUK");
        setOptionalDate(e.lblTglLahir, QDate(2008, 4, 30));
        e.lblNilaiSTTB->setText("85");
        e.memoNotes->setPlainText("PRESTASI");
        e.btnSimpan->click();
    });
    w.btnTambah->click();
    EXPECT_EQ(testdb::rows("select concat_ws('|', f_angkatan, f_kelompokstudi, f_jalurmasuk, f_progditerima, "
                           "f_pilihan_satu, f_progdi_id, f_kelas, coalesce(f_nomorkwitansi, 'tanpa'), f_tgllahir, "
                           "f_nilaisttb, f_notes, f_username, f_komputer) from t_camaru"),
              QStringList{"2031|R|B|PM|PM|932|A|tanpa|2008-04-30|85.00|PRESTASI|kasir|LOKET-UJI"});
    EXPECT_EQ(column(w.Grid, TfrmEditCamaru::ColNama), QStringList{"BARU MASUK"});
}

// Mode 1 writes the biodata and notes, never the choices or the placement, and the
// browse shows the new name.
TEST_F(Editor, BiodataUpdateLeavesTheChoicesAndReloads)
{
    const int id = applicant({{"f_nama", "NAMA LAMA"}, {"f_jalurmasuk", "C"}, {"f_progditerima", "KG"},
                              {"f_pilihan_satu", "KG"}, {"f_pilihan_dua", "PM"}, {"f_kodesmu", "S1"}});
    TfrmEditCamaru w;
    select(w, 0, 2);
    ModalScripts modals;
    modals.on<TfrmTambahCamaru>(QStringLiteral("TfrmTambahCamaru"), [&](TfrmTambahCamaru &e) {
        EXPECT_EQ(e.mode(), 1);
        EXPECT_TRUE(e.GroupBox1->isEnabled());
        EXPECT_EQ(e.cmbProgdi->selectedText(3), "KG");
        EXPECT_EQ(e.lblAsalSMU->text(), "S1");
        e.lblNama->setText("NAMA BARU");
        e.memoNotes->setPlainText("DIPERBAIKI");
        e.btnSimpan->click();
    });
    doubleClickRow(w.Grid, 1, TfrmEditCamaru::ColNama);
    EXPECT_EQ(camaruColumn(id, "concat_ws('|', f_nama, f_notes, f_pilihan_satu, f_pilihan_dua, f_progditerima)"),
              "NAMA BARU|DIPERBAIKI|KG|PM|KG");
    EXPECT_EQ(column(w.Grid, TfrmEditCamaru::ColNama), QStringList{"NAMA BARU"});
}

// A written-test applicant opens read only with as many choices as his receipt was sold
// for ("4": the first only); the scan is offered for the programmes after "P".
TEST_F(Editor, WrittenTestApplicantShowsHisChoices)
{
    const struct {
        const char *nomor;
        int programme; // 0 KG, 1 PM
        QList<bool> shown;
        bool scan;
    } cases[] = {{"200001", 0, {true, true, false}, false},
                 {"300002", 1, {true, true, true}, true},
                 {"400003", 1, {true, false, false}, true}};
    for (const auto &c : cases) {
        testdb::exec("delete from t_camaru");
        applicant({{"f_nama", "PESERTA"}, {"f_nomorkwitansi", c.nomor}, {"f_pilihan_satu", c.programme ? "PM" : "KG"},
                   {"f_pilihan_dua", "PL"}, {"f_pilihan_tiga", "KG"}, {"f_prioritas", "2"}});
        TfrmEditCamaru w;
        select(w, c.programme, 0);
        ModalScripts modals;
        bool seen = false;
        modals.on<TfrmTambahCamaru>(QStringLiteral("TfrmTambahCamaru"), [&](TfrmTambahCamaru &e) {
            seen = true;
            EXPECT_EQ(e.mode(), 2);
            EXPECT_FALSE(e.GroupPilihan->isHidden());
            EXPECT_TRUE(e.cmbProgdi->isHidden());
            EXPECT_TRUE(e.btnSimpan->isHidden());
            EXPECT_FALSE(e.GroupBox1->isEnabled());
            EXPECT_EQ(e.lblNoKuitansi->text(), c.nomor);
            EXPECT_TRUE(e.rbTN->isChecked());
            const QList<bool> shown = {!e.cmbPilihanPertama->isHidden(), !e.cmbPilihanKedua->isHidden(),
                                       !e.cmbPilihanKetiga->isHidden()};
            EXPECT_EQ(shown, c.shown) << c.nomor;
            if (c.shown[1]) {
                EXPECT_EQ(e.cmbPilihanKedua->selectedText(0), "PL") << c.nomor;
            }
            EXPECT_EQ(!e.btnScan->isHidden(), c.scan) << c.nomor;
        });
        doubleClickRow(w.Grid, 1, TfrmEditCamaru::ColNama);
        EXPECT_TRUE(seen) << c.nomor;
    }
}

// The editor's scan takes a last line of exactly 158 characters; a verdict only warns and
// a converted line is read back into the fields; without the file the scanner file
// settings open.
TEST_F(Editor, ScanConvertsOnlyAnAcceptedLine)
{
    const int id = applicant({{"f_nama", "SEBELUM"}, {"f_nomorkwitansi", "100061"}, {"f_jalurmasuk", "B"},
                              {"f_progditerima", "KG"}});
    TfrmEditCamaru w;
    select(w, 0, 1);
    const QString good = JspLines::validLine("jsp", "100061", "SESUDAH");
    const QString unknown = JspLines::validLine("jsp", "399999", "ASING");
    const struct {
        QString line;
        QString message;
        QString name;
    } cases[] = {
        {good + "X", "FORMAT FILE TIDAK MEMENUHI SYARAT  < 158 BIT/LINE >", "SEBELUM"},
        {unknown, "NOMOR KWITANSI 399999 TIDAK TERDAFTAR", "SEBELUM"},
        {good, "", "SESUDAH"},
    };
    ModalScripts modals;
    bool settings = false;
    modals.on<TfrmOMR>(QStringLiteral("TfrmOMR"), [&](TfrmOMR &) { settings = true; });
    modals.on<TfrmTambahCamaru>(QStringLiteral("TfrmTambahCamaru"), [&](TfrmTambahCamaru &e) {
        for (const auto &c : cases) {
            testDialogs().reset();
            OmrFileDaftar = JspLines::writeFile("daftar.txt", "lain\r\n" + c.line.toLatin1() + "\r\n");
            e.btnScan->click();
            EXPECT_EQ(testDialogs().texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            EXPECT_EQ(e.lblNama->text(), c.name);
        }
        testDialogs().reset();
        OmrFileDaftar = root + "/tidakada.txt";
        e.btnScan->click();
        EXPECT_TRUE(settings);
        ASSERT_EQ(testDialogs().texts().size(), 1);
        EXPECT_TRUE(testDialogs().texts()[0].startsWith("FILE SUMBER : ")) << testDialogs().texts()[0].toStdString();
    });
    doubleClickRow(w.Grid, 1, TfrmEditCamaru::ColNama);
    EXPECT_EQ(camaruColumn(id, "f_nama"), "SESUDAH");
}

// The editor opened on one applicant scans a line whose receipt is another applicant's:
// it asks first, naming both; Cancel changes nobody, OK rewrites the other applicant only
// and the editor still shows its own.
TEST_F(Editor, AScanOfAnotherApplicantsReceiptAsksFirstNamingBoth)
{
    const int shown = applicant({{"f_nama", "SEBELUM"}, {"f_nomorkwitansi", "100061"}, {"f_jalurmasuk", "B"},
                                 {"f_progditerima", "KG"}});
    const int other = applicant({{"f_nama", "LAIN"}, {"f_nomorkwitansi", "100062"}, {"f_jalurmasuk", "B"},
                                 {"f_progditerima", "KG"}, {"f_alamat", "JALAN LAMA"}});
    TfrmEditCamaru w;
    select(w, 0, 1);
    const QString question = "NOMOR KWITANSI 100062 PADA DATA SCAN ADALAH MILIK LAIN, BUKAN SEBELUM (NOMOR KWITANSI "
                             "100061) YANG SEDANG DITAMPILKAN. DATA LAIN AKAN DIGANTI DENGAN DATA SCAN";
    OmrFileDaftar = JspLines::writeFile("daftar.txt", JspLines::validLine("jsp", "100062", "DARI SCAN").toLatin1());
    ModalScripts modals;
    modals.on<TfrmTambahCamaru>(QStringLiteral("TfrmTambahCamaru"), [&](TfrmTambahCamaru &e) {
        testDialogs().reset();
        testDialogs().confirmAnswers = {false};
        e.btnScan->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{question});
        EXPECT_EQ(camaruColumn(other, "f_nama || '|' || f_alamat"), "LAIN|JALAN LAMA");
        EXPECT_EQ(camaruColumn(shown, "f_nama"), "SEBELUM");

        testDialogs().reset();
        testDialogs().confirmAnswers = {true};
        e.btnScan->click();
        EXPECT_EQ(testDialogs().texts(), QStringList{question});
        EXPECT_EQ(camaruColumn(other, "f_nama"), "DARI SCAN");
        EXPECT_EQ(camaruColumn(shown, "f_nama"), "SEBELUM");
        EXPECT_EQ(e.lblNama->text(), "SEBELUM");

        // A line of the shown applicant's own receipt converts without a question.
        testDialogs().reset();
        OmrFileDaftar = JspLines::writeFile("daftar.txt", JspLines::validLine("jsp", "100061", "SENDIRI").toLatin1());
        e.btnScan->click();
        EXPECT_TRUE(testDialogs().texts().isEmpty());
        EXPECT_EQ(e.lblNama->text(), "SENDIRI");
    });
    doubleClickRow(w.Grid, findRow(w.Grid, TfrmEditCamaru::ColNama, "SEBELUM"), TfrmEditCamaru::ColNama);
    EXPECT_EQ(camaruColumn(shown, "f_nama"), "SENDIRI");
}
