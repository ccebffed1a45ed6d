// The scanned registration forms on the real database with real scanner files: each
// member's length rule at and around its limit, CR LF files, a trailing blank line, the
// verdict's question, the batch that stops at its first bad line (its dialog opening in
// the data folder), and the scanner file names kept in setting.ini.

#include "admission/registration/scanimport.h"
#include "admission/registration/unitFileOMR.h"
#include "admission/registration/unitPengembalianFormulir.h"
#include "admission/registration/unitPengembalianFormulirJSPRekayasa.h"
#include "admission/registration/applicantpanel.h"
#include "tests/support/scripteddialogs.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/inifile.h"
#include "tests/admissionreturns/fixture.h"
#include "tests/support/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const ScanContext Engineering{QStringLiteral("2031"), QStringLiteral("R")};
} // namespace

TEST_F(Returns, LayoutsCoverTheirLinesWithoutGaps)
{
    EXPECT_EQ(testdb::rows(QStringLiteral(
                  "select f_jenis || ' ' || sum(f_panjang) || ' ' || bool_and(f_posisi = 1 + coalesce((select "
                  "sum(p.f_panjang) from t_formatscan p where p.f_jenis = f.f_jenis and p.f_posisi < f.f_posisi), 0)) "
                  "from t_formatscan f group by f_jenis order by f_jenis")),
              (QStringList{"daftar 161 true", "jsp 158 true", "lama 132 true", "ulang1 152 true", "ulang2 162 true"}));
}

// The last line's length against each member's rule; the earlier lines do not count.
TEST_F(Returns, LengthRuleOfEachMember)
{
    struct Case {
        bool jsp;
        int cut; // characters taken from (negative) or added to (positive) a valid line
        bool converted;
        QString refusal;
    };
    const QString desk = QStringLiteral("FORMAT FILE TIDAK MEMENUHI SYARAT  < 161 BIT/LINE >");
    const Case cases[] = {
        {false, -1, false, desk},
        {false, 0, true, ""},
        {false, 1, false, desk},
        {true, -1, false, "PANJANG RECORD BARIS2 = 157\r\n FORMAT FILE TIDAK MEMENUHI SYARAT  > 158 BIT/LINE >"},
        {true, 0, true, ""},
        {true, 1, true, ""},
        {true, 5, true, ""},
    };
    sell(QStringLiteral("300001"), 2);
    int n = 0;
    for (const Case &c : cases) {
        testDialogs().reset();
        testdb::exec(QStringLiteral("delete from t_camaru"));
        if (c.jsp)
            applicant(QStringLiteral("300001"));
        QString line = validLine(c.jsp ? QStringLiteral("jsp") : QStringLiteral("daftar"), QStringLiteral("300001"),
                                 QStringLiteral("SCAN %1").arg(++n));
        line = c.cut < 0 ? line.left(line.size() + c.cut) : line + QString(c.cut, QLatin1Char('X'));
        OmrFileDaftar = writeFile(QStringLiteral("daftar.txt"), "earlier line\r\n" + line.toLatin1() + "\r\n");
        const bool converted = c.jsp ? ImportJspDeskScan(Engineering) : ImportRegistrationScan(Engineering).has_value();
        EXPECT_EQ(converted, c.converted) << n;
        EXPECT_EQ(testDialogs().texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal}) << n;
        EXPECT_EQ(nameOf(QStringLiteral("300001")), c.converted ? QStringLiteral("SCAN %1").arg(n)
                                                                : c.jsp ? QStringLiteral("LAMA") : QString())
            << n;
    }
}

TEST_F(Returns, LastLineEndsAsTheFileEnds)
{
    sell(QStringLiteral("300002"), 2);
    const QByteArray line = validLine(QStringLiteral("daftar"), QStringLiteral("300002"), QStringLiteral("AKHIR")).toLatin1();
    struct Case {
        const char *ending;
        QByteArray bytes;
        bool converted;
    };
    const Case cases[] = {
        {"LF", "x\n" + line + "\n", true},
        {"CR LF", "x\r\n" + line + "\r\n", true},
        {"no final line break", "x\r\n" + line, true},
        {"a trailing blank line", line + "\r\n\r\n", false},
        {"an empty file", "", false},
    };
    for (const Case &c : cases) {
        testDialogs().reset();
        testdb::exec(QStringLiteral("delete from t_camaru"));
        OmrFileDaftar = writeFile(QStringLiteral("daftar.txt"), c.bytes);
        EXPECT_EQ(ImportRegistrationScan(Engineering).has_value(), c.converted) << c.ending;
        EXPECT_EQ(nameOf(QStringLiteral("300002")).isEmpty(), !c.converted) << c.ending;
        const QStringList refusal{QStringLiteral("FORMAT FILE TIDAK MEMENUHI SYARAT  < 161 BIT/LINE >")};
        EXPECT_EQ(testDialogs().texts(), c.converted ? QStringList() : refusal) << c.ending;
    }
    // The file is neither emptied nor moved.
    EXPECT_EQ(QFileInfo(OmrFileDaftar).size(), 0);
    OmrFileDaftar = root + QStringLiteral("/nowhere.txt");
    testDialogs().reset();
    EXPECT_FALSE(ImportRegistrationScan(Engineering));
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("FILE ") + OmrFileDaftar + " TIDAK DIKETEMUKAN "});
}

TEST_F(Returns, VerdictAsksAndCancelConvertsNothing)
{
    // Not sold: the check's verdict names the fault.
    const QByteArray line = validLine(QStringLiteral("daftar"), QStringLiteral("399999"), QStringLiteral("TANPA")).toLatin1();
    OmrFileDaftar = writeFile(QStringLiteral("daftar.txt"), line + "\r\n");
    testDialogs().confirmAnswers = {false};
    EXPECT_FALSE(ImportRegistrationScan(Engineering));
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("NOMOR KWITANSI 399999 BELUM TERJUAL")});
    EXPECT_EQ(nameOf(QStringLiteral("399999")), "");
    testDialogs().confirmAnswers = {true};
    EXPECT_EQ(ImportRegistrationScan(Engineering), QStringLiteral("399999"));
    EXPECT_EQ(nameOf(QStringLiteral("399999")), "TANPA");
}

// A scan replaces the data of the applicant under its receipt. At both desks an applicant
// an operator entered is named in the question first, with the line's fault if it has
// one, and Cancel leaves him as he was; an applicant only earlier scans wrote is replaced
// at once, and the editor, where entered applicants are changed, keeps its own rule.
TEST_F(Returns, AnApplicantEnteredByHandIsNamedBeforeTheScanReplacesHim)
{
    enum Member { Desk, Jsp, Editor };
    const QString named = QStringLiteral("NOMOR KWITANSI %1 SUDAH DIENTRI ATAS NAMA LAMA (OLEH kasir DI LOKET-UJI), "
                                         "DATANYA AKAN DIGANTI DENGAN DATA SCAN");
    const struct {
        const char *rule;
        Member member;
        bool sold;
        bool byHand;     // the applicant under the receipt was entered by an operator
        bool answer;     // to the question, when one is asked
        QString question;
        bool converted;
    } cases[] = {
        {"the desk asks, Cancel keeps him", Desk, true, true, false, named.arg(300001), false},
        {"the desk asks, OK replaces him", Desk, true, true, true, named.arg(300001), true},
        {"a fault and the applicant in one question", Desk, false, true, false,
         QStringLiteral("NOMOR KWITANSI 300001 BELUM TERJUAL\r\n") + named.arg(300001), false},
        {"an applicant only a scan wrote is replaced at once", Desk, true, false, false, QString(), true},
        {"the JSP desk asks, Cancel keeps him", Jsp, true, true, false, named.arg(300001), false},
        {"the JSP desk asks, OK replaces him", Jsp, true, true, true, named.arg(300001), true},
        {"the JSP desk replaces a scanned applicant at once", Jsp, true, false, false, QString(), true},
        {"the editor converts at once", Editor, true, true, false, QString(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rule);
        testDialogs().reset();
        testdb::exec(QStringLiteral("delete from t_camaru; delete from t_penjualanformulir"));
        if (c.sold)
            sell(QStringLiteral("300001"), 2);
        applicant(QStringLiteral("300001"));
        if (c.byHand)
            testdb::exec(QStringLiteral("update t_camaru set f_username = 'kasir', f_komputer = 'LOKET-UJI'"));
        OmrFileDaftar = writeFile(
            QStringLiteral("daftar.txt"),
            validLine(c.member == Desk ? QStringLiteral("daftar") : QStringLiteral("jsp"), QStringLiteral("300001"),
                      QStringLiteral("SCAN"))
                    .toLatin1() +
                "\r\n");
        if (!c.question.isEmpty())
            testDialogs().confirmAnswers = {c.answer};
        const bool converted = c.member == Desk  ? ImportRegistrationScan(Engineering).has_value()
                               : c.member == Jsp ? ImportJspDeskScan(Engineering)
                                                 : ImportEditorScan(Engineering);
        EXPECT_EQ(converted, c.converted);
        EXPECT_EQ(testDialogs().texts(), c.question.isEmpty() ? QStringList() : QStringList{c.question});
        EXPECT_EQ(nameOf(QStringLiteral("300001")), c.converted ? QStringLiteral("SCAN") : QStringLiteral("LAMA"));
    }
}

// The form-return desk: an applicant typed at the entry page, then the receipt's form
// scanned; Cancel keeps what was typed.
TEST_F(Returns, DeskScanAsksBeforeItReplacesATypedApplicant)
{
    sell(QStringLiteral("100015"), 2);
    TfrmPengembalianFormulir w;
    findReceipt(w, QStringLiteral("100015"));
    w.btnEntri->click();
    w.Entry->lblNama->setText(QStringLiteral("DIKETIK"));
    w.Entry->btnSimpan->click();
    testDialogs().reset();
    OmrFileDaftar = writeFile(QStringLiteral("daftar.txt"),
                              validLine(QStringLiteral("daftar"), QStringLiteral("100015"), QStringLiteral("DARI SCAN"))
                                  .toLatin1());
    testDialogs().confirmAnswers = {false};
    w.btnScanFile->click();
    EXPECT_EQ(testDialogs().texts(),
              QStringList{QStringLiteral("NOMOR KWITANSI 100015 SUDAH DIENTRI ATAS NAMA DIKETIK (OLEH kasir DI "
                                         "LOKET-UJI), DATANYA AKAN DIGANTI DENGAN DATA SCAN")});
    EXPECT_EQ(nameOf(QStringLiteral("100015")), "DIKETIK");
    testDialogs().confirmAnswers = {true};
    w.btnScanFile->click();
    EXPECT_EQ(nameOf(QStringLiteral("100015")), "DARI SCAN");
    EXPECT_EQ(w.edtNomorFormulir->text(), "100015");
}

TEST_F(Returns, DeskScanShowsTheConvertedForm)
{
    sell(QStringLiteral("200003"), 2);
    OmrFileDaftar = writeFile(QStringLiteral("daftar.txt"),
                              validLine(QStringLiteral("daftar"), QStringLiteral("200003"), QStringLiteral("DARI SCAN"))
                                  .toLatin1());
    TfrmPengembalianFormulir w;
    w.cmbKelompokStudi->setItemIndex(0);
    w.edtNomorChange();
    w.btnScanFile->click();
    EXPECT_EQ(w.lblFilename->text(), "FILE DATA : " + OmrFileDaftar);
    EXPECT_EQ(w.edtNomorFormulir->text(), "200003");
    EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('|', f_nama, f_pilihan_satu, f_pilihan_dua, "
                                           "f_pilihan_tiga, f_tgllahir) from t_camaru")),
              "DARI SCAN|PM|PL||2007-03-14");
}

// The batch says how many lines it converted, and where it stops, at which line and why:
// a line of another length or one the database refuses. The earlier lines stay converted,
// each stamped with the operator who ran the batch.
TEST_F(Returns, BatchSaysWhatItConvertedAndWhereItStopped)
{
    useSuiteFolders({QStringLiteral("data")});
    const auto line = [](const char *nomor, const char *nama) {
        return validLine(QStringLiteral("lama"), QString::fromLatin1(nomor), QString::fromLatin1(nama)).toLatin1();
    };
    QByteArray badMark = line("100105", "ANGKA");
    badMark.replace(106, 4, "8X50");
    const struct {
        const char *stop;
        QByteArray file;
        QString told;
        QStringList stored;
    } cases[] = {
        {"every line", line("100101", "BATCH") + "\r\n" + line("100102", "BATCH") + "\r\n",
         "2 BARIS TELAH DIKONVERSI", {"100101 BATCH", "100102 BATCH"}},
        {"a short line", line("100101", "BATCH") + "\r\n" + line("100102", "BATCH") + "\r\n" +
                             line("100103", "PENDEK").left(131) + "\r\n" + line("100104", "SESUDAH") + "\r\n",
         "KONVERSI BERHENTI DI BARIS 3 : FORMAT FILE TIDAK MEMENUHI SYARAT  < 132 BIT/LINE >\r\n"
         "2 BARIS TELAH DIKONVERSI",
         {"100101 BATCH", "100102 BATCH"}},
        {"a mark that is no number", line("100101", "BATCH") + "\r\n" + badMark + "\r\n" + line("100104", "SESUDAH"),
         "KONVERSI BERHENTI DI BARIS 2 : NILAI STTB TIDAK BENAR\r\n1 BARIS TELAH DIKONVERSI", {"100101 BATCH"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stop);
        testdb::exec(QStringLiteral("delete from t_camaru"));
        testDialogs().reset();
        testDialogs().fileAnswers = {writeFile(QStringLiteral("lama.txt"), c.file)};
        BatchImportRegistrationScan(Engineering);
        // The dialog opens in the program's data folder, where the scanner files are kept.
        EXPECT_EQ(testDialogs().fileFolders, QStringList{PathData});
        EXPECT_EQ(messages(), QStringList{c.told});
        EXPECT_EQ(testdb::rows(QStringLiteral("select f_nomorkwitansi || ' ' || f_nama from t_camaru order by 1")),
                  c.stored);
        EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_camaru where f_username = '%1' and "
                                               "f_komputer = '%2' and f_tanggalscan is not null")
                                    .arg(QString(LoginUserName), QString(LoginComputer))),
                  QString::number(c.stored.size()));
    }

    testDialogs().reset();
    testDialogs().fileAnswers = {QString()};
    BatchImportRegistrationScan(Engineering);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("FILE SUMBER :  TIDAK ADA\r\nSILAHKAN SETUP ULANG")});
}

// A converted line stamps its applicant with who converted it and as written by the
// scanner: after OK on the question about an applicant entered by hand, the next scan of
// the receipt replaces him unasked; saved by hand again, he is asked about again.
TEST_F(Returns, AConvertedLineIsStampedAsTheScannersSoTheNextScanDoesNotAsk)
{
    const QString named = QStringLiteral("NOMOR KWITANSI 300001 SUDAH DIENTRI ATAS NAMA %1 (OLEH loket2 DI LOKET-DUA), "
                                         "DATANYA AKAN DIGANTI DENGAN DATA SCAN");
    for (const bool jsp : {false, true}) {
        SCOPED_TRACE(jsp ? "JSP desk" : "form-return desk");
        testdb::exec(QStringLiteral("delete from t_camaru; delete from t_penjualanformulir"));
        sell(QStringLiteral("300001"), 2);
        applicant(QStringLiteral("300001"));
        testdb::exec(QStringLiteral("update t_camaru set f_username = 'loket2', f_komputer = 'LOKET-DUA'"));
        const auto scan = [&](const char *nama) {
            OmrFileDaftar = writeFile(QStringLiteral("daftar.txt"),
                                      validLine(jsp ? QStringLiteral("jsp") : QStringLiteral("daftar"),
                                                QStringLiteral("300001"), QString::fromLatin1(nama))
                                          .toLatin1());
            testDialogs().reset();
            testDialogs().confirmAnswers = {true};
            return jsp ? ImportJspDeskScan(Engineering) : ImportRegistrationScan(Engineering).has_value();
        };
        EXPECT_TRUE(scan("PERTAMA"));
        EXPECT_EQ(testDialogs().texts(), QStringList{named.arg(QStringLiteral("LAMA"))});
        EXPECT_EQ(testdb::value(QStringLiteral("select concat_ws('|', f_nama, f_username, f_komputer, "
                                               "f_tanggalscan is not null) from t_camaru")),
                  QStringLiteral("PERTAMA|%1|%2|t").arg(QString(LoginUserName), QString(LoginComputer)));

        EXPECT_TRUE(scan("KEDUA"));
        EXPECT_TRUE(testDialogs().texts().isEmpty());
        EXPECT_EQ(nameOf(QStringLiteral("300001")), QStringLiteral("KEDUA"));

        testdb::exec(QStringLiteral("update t_camaru set f_nama = 'DIKETIK', f_username = 'loket2', "
                                    "f_komputer = 'LOKET-DUA', f_tanggalupdate = now()"));
        EXPECT_TRUE(scan("KETIGA"));
        EXPECT_EQ(testDialogs().texts(), QStringList{named.arg(QStringLiteral("DIKETIK"))});
    }
}

// The scanner file names live in section omr as plain text; the connection's Base64
// section, the key order and the owner-only permissions stay as they were.
TEST_F(Returns, ScannerFileNamesSavedWithTheOtherSectionsIntact)
{
    QDir(root).mkpath(QStringLiteral("library"));
    PathLibrary = root + QStringLiteral("/library/");
    const QString ini = PathLibrary + QStringLiteral("setting.ini");
    writeFile(QStringLiteral("library/setting.ini"),
              "[lumbra]\r\n1=bG9jYWxob3N0\r\n2=cG9zdGdyZXM=\r\n[omr]\r\njawaban=j.txt\r\ndaftar=lama.txt\r\n[akhir]\r\nx=1\r\n");
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    OmrFileDaftar = QStringLiteral("stale");
    {
        TfrmOMR dlg;
        EXPECT_EQ(dlg.lblPendaftaran->text(), "lama.txt");
        EXPECT_EQ(dlg.lblDaftarUlang->text(), "daftarulang.txt");
        dlg.lblPendaftaran->setText(QStringLiteral("/scan/baru.txt"));
        dlg.BitBtn2->click();
    }
    EXPECT_EQ(OmrFileDaftar, "lama.txt");
    EXPECT_EQ(IniFile(ini).ReadString(QStringLiteral("omr"), QStringLiteral("daftar"), QString()), "lama.txt");
    {
        TfrmOMR dlg;
        dlg.lblPendaftaran->setText(QStringLiteral("/scan/baru.txt"));
        dlg.lblDaftarUlang->setText(QStringLiteral("ulang.dat"));
        dlg.BitBtn1->click();
    }
    EXPECT_EQ(OmrFileDaftar, "/scan/baru.txt");
    EXPECT_EQ(OmrFileDaftarUlang, "ulang.dat");
    const IniFile saved(ini);
    EXPECT_EQ(saved.ReadSections(), (QStringList{"lumbra", "omr", "akhir"}));
    EXPECT_EQ(saved.ReadSection(QStringLiteral("lumbra")), (QStringList{"1", "2"}));
    EXPECT_EQ(saved.ReadString(QStringLiteral("lumbra"), QStringLiteral("2"), QString()), "cG9zdGdyZXM=");
    EXPECT_EQ(saved.ReadSection(QStringLiteral("omr")), (QStringList{"jawaban", "daftar", "daftarulang"}));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(ini) & others);
    EXPECT_TRUE(testDialogs().shown.isEmpty());

    // A folder that cannot take the file: a clear message, the names unchanged.
    PathLibrary = root + QStringLiteral("/missing/");
    TfrmOMR dlg;
    dlg.lblPendaftaran->setText(QStringLiteral("lain.txt"));
    dlg.BitBtn1->click();
    EXPECT_EQ(OmrFileDaftar, "daftar.txt");
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, "error");
    EXPECT_TRUE(testDialogs().shown[0].text.contains(PathLibrary)) << testDialogs().shown[0].text.toStdString();
}

// "Ubah Sumber Data" names another file: the bottom line shows it and the next scan
// reads it; the entry page shows the converted data at once.
TEST_F(Returns, JspDeskScansTheFileChosenInTheSettings)
{
    QDir(root).mkpath(QStringLiteral("library"));
    PathLibrary = root + QStringLiteral("/library/");
    QFile::remove(PathLibrary + QStringLiteral("setting.ini"));
    sell(QStringLiteral("100060"), 2);
    applicant(QStringLiteral("100060"), QStringLiteral("SEBELUM"));
    const QString other = writeFile(QStringLiteral("lain.txt"),
                                    validLine(QStringLiteral("jsp"), QStringLiteral("100060"), QStringLiteral("SESUDAH"))
                                        .toLatin1() + "\n");
    TfrmPengembalianFormulirJSPRekayasa w;
    findReceipt(w, QStringLiteral("100060"));
    w.btnEntri->click();
    ModalScripts modals;
    modals.on<TfrmOMR>(QStringLiteral("TfrmOMR"), [&](TfrmOMR &dlg) {
        dlg.lblPendaftaran->setText(other);
        dlg.BitBtn1->click();
    });
    w.Button1->click();
    EXPECT_EQ(w.lblFilename->text(), "FILE DATA : " + other);
    w.btnScan->click();
    EXPECT_EQ(w.Entry->lblNama->text(), "SESUDAH");
    EXPECT_EQ(nameOf(QStringLiteral("100060")), "SESUDAH");
}
