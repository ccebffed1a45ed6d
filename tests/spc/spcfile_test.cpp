// The SPC bill file for BNI against its golden file, the header alone without bills,
// the overwrite, a missing folder and a character the file's code page lacks.

#include "bank/spcfile.h"
#include "bank/spcselection.h"
#include "bank/unitExportSPC.h"
#include "platform/columncombo.h"
#include "platform/stringgrid.h"
#include "platform/sysinfo.h"
#include "tests/spc/fixture.h"
#include "tests/support/programfolder.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class SpcFile : public SpcTest {
protected:
    void SetUp() override
    {
        SpcTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        setExportRoot(dir.path());
        // Two bills written straight into the table: a name and address with ";", a
        // reference with ";" and quotes, one with a line break, and the due date.
        testdb::exec(QStringLiteral(
            "insert into t_spc_bni_export (f_mahasiswa_id, f_jurusan_id, f_progdi_id, f_programpendidikan, f_angkatan,"
            "  f_thakad, f_semester, f_perkuliahan, f_billing_no, f_payee_id, f_bill_first_name, f_address_1,"
            "  f_bill_reff_1, f_bill_reff_2, f_bill_reff_3, f_amount_total, f_amount_1, f_amount_3, f_amount_10)"
            " values (9611, 961, 961, 'A', '2023', '2025/2026', 1, 1, '2025109611', 'SPC.01', 'ANI; PUTRI',"
            "  'JL. A; NO 1', 'KELAS \"A\"; PAGI', 'PROG SPC', 'BARIS' || chr(13) || chr(10) || 'DUA', 2650000, 150000,"
            "  2000000, 500000),"
            "  (9612, 961, 961, 'A', '2024', '2025/2026', 1, 1, '2025109612', 'SPC.02', 'BAYU', '', 'HER', 'PROG SPC',"
            "  '', 300000, 0, 300000, 0);"
            "insert into t_bataspembayaranregistrasi (f_thakad, f_semester, f_perkuliahan, f_duedate)"
            "  values ('2025/2026', 1, 1, '2026-01-31')"));
        // The open lines the bills are for (a bill with nothing open is offered to no bank).
        line(9611, 3, 150000);
        line(9611, 1, 2000000);
        line(9611, 12, 500000);
        line(9612, 1, 300000);
    }
    // The workstation's setting ExportRoot names the folder.
    void setExportRoot(const QString &folder)
    {
        program.write(QStringLiteral("library/setting.ini"), "[export]\nExportRoot=" + folder.toUtf8() + "\n");
    }
    QTemporaryDir dir;
    TempProgramFolder program{QStringList{QStringLiteral("library")}};
};

TEST_F(SpcFile, TheFileMatchesItsGoldenFileAndIsOverwritten)
{
    TfrmExportSPC w;
    w.selection->cmbProgram->selectByKey(QStringLiteral("A"));
    const QString path = w.btnExportClick();
    EXPECT_EQ(path, dir.path() + QStringLiteral("/IKW_SPC_2025_2026_1_SEMESTER.csv"));
    EXPECT_EQ(testDialogs().texts().value(0), QStringLiteral("FILE TELAH DISIMPAN DI ") + path);
    EXPECT_EQ(readAll(path), readAll(fixture("spc_bills.golden")));
    EXPECT_EQ(w.SPCGrid->ColCount(), kSpcFieldCount);

    // The export lists again first: a bill removed meanwhile is gone from the new file.
    testdb::exec(QStringLiteral("delete from t_spc_bni_export where f_payee_id = 'SPC.01'"));
    w.btnExportClick();
    const QList<QByteArray> lines = readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("2025109612;SPC.02;BAYU;;HER;PROG SPC;"));
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST_F(SpcFile, WithoutBillsTheFileIsTheHeaderLineAlone)
{
    TfrmExportSPC w;
    w.selection->cmbSemester->setCurrentIndex(1);
    const QString path = w.btnExportClick();
    EXPECT_EQ(readAll(path), readAll(fixture("spc_bills.golden")).split('\n').first() + '\n');
    EXPECT_TRUE(w.SPCGrid->IsEmptyList());
}

TEST_F(SpcFile, AMissingFolderWritesNothingAndSaysWhy)
{
    setExportRoot(dir.path() + QStringLiteral("/gone"));
    TfrmExportSPC w;
    w.btnExport->click();
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(testDialogs().shown[0].text,
              QStringLiteral("File tidak dapat ditulis: %1/gone/IKW_SPC_2025_2026_1_SEMESTER.csv (folder %1/gone tidak "
                             "ada)")
                  .arg(dir.path()));
    EXPECT_FALSE(QDir(dir.path() + QStringLiteral("/gone")).exists());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SpcFile, ANameTheCodePageLacksIsRefusedNamingTheFileAndThePlace)
{
    TfrmExportSPC w;
    w.selection->cmbProgram->selectByKey(QStringLiteral("A"));
    const QString path = w.btnExportClick();
    const QByteArray before = readAll(path);
    testdb::exec(
        QStringLiteral("update t_spc_bni_export set f_bill_first_name = 'BAYU \u03A9' where f_payee_id = 'SPC.02'"));
    testDialogs().reset();
    w.btnExport->click();
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(testDialogs().shown[0].text,
              path + QStringLiteral(", baris 3, kolom 3: Field ke-3 berisi karakter \"\u03A9\", yang tidak dapat "
                                    "ditulis dalam file ini (Windows-1252)."));
    EXPECT_EQ(readAll(path), before);
}

} // namespace
