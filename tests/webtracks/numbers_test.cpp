// Temporary student numbers, their reset, the posting into the student register and the
// NIM Generator of the written-test applicants, on the real database.

#include "admission/registration/radiogroup.h"
#include "admission/webtrack/unitPemberianNIM.h"
#include "admission/webtrack/unitPostingDataCamaru.h"
#include "admission/webtrack/unitPostingDataCamaruPerRecord.h"
#include "admission/webtrack/webtrackbar.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/printto.h"
#include "tests/webtracks/fixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class Numbers : public WebTracks {
protected:
    void SetUp() override
    {
        WebTracks::SetUp();
        // Re-registered into programme 11: ANI, BUDI, CICI (who holds a number already);
        // DODI is accepted but not re-registered; EKA is of programme 12. A student holds
        // the next free-looking number.
        applicant(601, "B", "jsp.ani", "ANI", 11);
        applicant(602, "F", "bm.budi", "BUDI", 11);
        applicant(603, "C", "ks.cici", "CICI", 11);
        applicant(604, "B", "jsp.dodi", "DODI", 11);
        applicant(605, "B", "jsp.eka", "EKA", 12);
        testdb::exec(QStringLiteral(
            "update t_mahasiswabaru set f_progditerima = f_pilihan_satu, f_statusdaftarulang = 1;"
            "update t_mahasiswabaru set f_statusdaftarulang = 0 where f_mahasiswabaru_id = 604;"
            "update t_mahasiswabaru set f_nimsementara = '25X0110001' where f_mahasiswabaru_id = 603;"
            "insert into t_mahasiswa (f_nim, f_nama) values ('25X0110002', 'MAHASISWA LAMA');"));
    }

    static QStringList numbers()
    {
        return testdb::rows(QStringLiteral("select f_mahasiswabaru_id || ':' || coalesce(f_nimsementara, 'null') from "
                                           "t_mahasiswabaru order by 1"));
    }
};

} // namespace

// "&Proses NIM" numbers the programme's re-registered applicants without a number, keeps
// a number given before and never reuses one a student holds; a second run changes nothing.
TEST_F(Numbers, ProcessGivesDistinctNumbersAndKeepsExistingOnes)
{
    TfrmPemberianNIM w;
    w.Programme->choose(1, 11);
    for (int run = 0; run < 2; ++run) {
        clickButton(&w, "btnProses");
        EXPECT_EQ(numbers(), (QStringList{"601:25X0110003", "602:25X0110004", "603:25X0110001", "604:null", "605:null"}))
            << run;
    }
    EXPECT_EQ(column(w.Grid, 4), (QStringList{"25X0110003", "25X0110001", "25X0110004"}));
    EXPECT_TRUE(w.btnPrint->isEnabled());
    // Choosing the programme again empties the list.
    w.Programme->choose(1, 11);
    EXPECT_TRUE(w.Grid->IsEmptyList());
    EXPECT_FALSE(w.btnExport->isEnabled());
}

// The reset writes '' on ticked rows only, and never on a number already posted (its
// "DAFTARULANG" shows, or it was posted since the list was read); the list keeps the old
// numbers until the next browse.
TEST_F(Numbers, ResetSkipsAPostedNumberAndWritesAnEmptyText)
{
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_nimsementara = '25X011000' || f_mahasiswabaru_id - 597 "
                                "where f_mahasiswabaru_id in (601, 602);"
                                "insert into t_mahasiswa (f_nim, f_nama) values ('25X0110004', 'ANI');"));
    TfrmPemberianNIM w;
    w.Programme->choose(1, 11);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"601", "603", "602"}));
    EXPECT_EQ(column(w.Grid, 7), (QStringList{"SUDAH", "", ""}));
    // CICI is posted after the list was read: her number stays all the same.
    testdb::exec(QStringLiteral("insert into t_mahasiswa (f_nim, f_nama) values ('25X0110001', 'CICI')"));
    for (int row = 1; row <= 3; ++row)
        clickCheckBox(w.Grid, 8, row);
    testDialogs().confirmAnswers = {true};
    clickButton(&w, "Button1");
    EXPECT_EQ(numbers(), (QStringList{"601:25X0110004", "602:", "603:25X0110001", "604:null", "605:null"}));
    EXPECT_EQ(column(w.Grid, 4), (QStringList{"25X0110004", "25X0110001", "25X0110005"}));
}

// Posting twice leaves one student per applicant under his temporary number, brought up to
// date; an applicant whose number was reset is listed and posts nothing.
TEST_F(Numbers, PostingTwiceKeepsOneStudentPerApplicant)
{
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_nimsementara = '' where f_mahasiswabaru_id = 602;"
                                "update t_mahasiswabaru set f_nimsementara = '25X0110009' where f_mahasiswabaru_id = 601;"));
    TfrmPostingDataCamaru w;
    w.Programme->choose(1, 11);
    clickButton(&w, "btnBrowse");
    EXPECT_EQ(column(w.Grid, 4), (QStringList{"", "25X0110001", "25X0110009"}));
    testDialogs().confirmAnswers = {true, true};
    clickButton(&w, "btnProses");
    testdb::exec(QStringLiteral("update t_mahasiswabaru set f_namaijazah = 'ANI RAHAYU' where f_mahasiswabaru_id = 601"));
    clickButton(&w, "btnProses");
    EXPECT_EQ(testDialogs().texts().count(QStringLiteral("DATA TELAH DI POSTING KE DATABASE MAHASISWA")), 2);
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_nim || '|' || f_nama || '|' || f_progdi_id || '|' || "
                                          "f_jurusan_id || '|' || f_kelompokpembayaranmhs_id from t_mahasiswa "
                                          "where f_nim <> '25X0110002' order by f_nim")),
              (QStringList{"25X0110001|CICI|11|1|3", "25X0110009|ANI RAHAYU|11|1|1"}));
}

// The NIM Generator works on one re-registered written-test applicant: generate, reset to
// null, a typed number of digits and X, Y, Z only, refused when someone holds it.
TEST_F(Numbers, GeneratorGivesResetsAndStoresTypedNumbers)
{
    testdb::exec(QStringLiteral(
        "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_noujian, f_nama, f_progdi_id, "
        "f_statusdaftarulang) values (701, '2025', 'R', 'R10001', 'GILANG', 11, 1),"
        "(702, '2025', 'R', 'R10002', 'HANA', 11, 0)"));
    TfrmPostingCamaruRecord d;
    d.Programme->choose(1, 11);
    auto camaruNumber = [] {
        return testdb::value(QStringLiteral("select coalesce(f_nimsementara, 'null') from t_camaru where f_camaru_id = 701"));
    };
    // Not re-registered: nothing is loaded and nothing can be done.
    d.edtSearch->setText(QStringLiteral("R10002"));
    clickButton(&d, "btnEnter");
    EXPECT_TRUE(d.edtNama->text().isEmpty());
    EXPECT_FALSE(d.btnPosting->isEnabled());

    d.edtSearch->setText(QStringLiteral("R10001"));
    clickButton(&d, "btnEnter");
    EXPECT_EQ(d.edtNama->text(), QStringLiteral("GILANG"));
    EXPECT_EQ(d.edtNama->toolTip(), QStringLiteral("701"));
    clickButton(&d, "btnPosting");
    EXPECT_EQ(camaruNumber(), QStringLiteral("25X0110003"));
    EXPECT_EQ(d.edtNIM->text(), camaruNumber());
    clickButton(&d, "btnReset");
    EXPECT_EQ(camaruNumber(), QStringLiteral("null"));

    d.edtNIM1->clear();
    typeText(d.edtNIM1, QStringLiteral("25ab7xz"));
    EXPECT_EQ(d.edtNIM1->text(), QStringLiteral("257XZ"));
    clickButton(&d, "btnPosting1");
    EXPECT_EQ(camaruNumber(), QStringLiteral("257XZ"));
    d.edtNIM1->setText(QStringLiteral("25X0110002")); // the student's
    clickButton(&d, "btnPosting1");
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NIM SEMENTARA 25X0110002 SUDAH DIPAKAI")});
    EXPECT_EQ(camaruNumber(), QStringLiteral("257XZ"));
}

// The three number lists print from the list's snapshot, and the export writes the
// workbook named after the programme and year.
TEST_F(Numbers, PrintsAndExportTheNumberList)
{
    TfrmPemberianNIM w;
    w.Programme->choose(1, 11);
    clickButton(&w, "btnBrowse");
    const struct {
        TfrmPemberianNIM::Print which;
        const char *column;
    } prints[] = {{TfrmPemberianNIM::NilaiUjian, "NILAI"},
                  {TfrmPemberianNIM::JenisKelamin, "L/P"},
                  {TfrmPemberianNIM::DaftarUlang, "TANDA TANGAN"}};
    for (const auto &p : prints) {
        const QString pdf = testdb::tempDir() + QStringLiteral("/nim.pdf");
        ASSERT_TRUE(w.PrintList(p.which, SnapshotPrintJob::Output::Export, pdf));
        const QString text = pdfText(pdf);
        for (const char *expected : {"DAFTAR NIM SEMENTARA MAHASISWA BARU TAHUN 2025", "PROGRAM STUDI KS-KONSTRUKSI SIPIL",
                                     "CICI", "25X0110001", p.column})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    }
    setWorkbookOpener([](const QString &) {});
    ASSERT_TRUE(w.ExportList());
    const QString file = PathData + QStringLiteral("DAFTARNIM_KS_") + w.Programme->nama() + QStringLiteral("_2025.xls");
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("DATA TELAH DISIMPAN DALAM FILE ") + file});
    setWorkbookOpener({});
}
