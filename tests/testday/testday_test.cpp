// Test day on the real database: rooms and their allocation, the attendance sheets with
// their photo files and the unlock, the seat cards per session, the score summaries, and
// the commands that open the windows.

#include "admission/selection/registration.h"
#include "admission/selection/selectionbar.h"
#include "admission/selection/unitAlokasiRuangUjian.h"
#include "admission/selection/unitCetakDaftarHadirUjianCamaru.h"
#include "admission/selection/unitCetakKartuUjianMeja.h"
#include "admission/selection/unitCetakPresensiUjianCamaru.h"
#include "admission/selection/unitRuangUjian.h"
#include "admission/selection/unitScoreNilaiCamaru.h"
#include "app/commands.h"
#include "app/unitUtama.h"
#include "database/errors.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "tests/support/gui.h"
#include "tests/support/mainwindow.h"
#include "tests/support/pdftext.h"
#include "tests/support/printfolder.h"
#include "tests/support/printto.h"
#include "tests/support/programfolder.h"
#include "tests/testday/fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>

namespace {

// Builds one string per grid row from row 1 down, joining the chosen columns with '|'; a row whose
// columns 2 and 3 hold "A1" and "2" gives "A1|2". A grid that reports an empty list yields no
// strings at all, whatever its rows still hold, so tests can compare against an empty list.
QStringList gridRows(const TStringGrid *grid, std::initializer_list<int> cols)
{
    QStringList out;
    if (grid->IsEmptyList())
        return out;
    for (int r = 1; r < grid->RowCount(); ++r) {
        QStringList cells;
        for (int c : cols)
            cells << grid->Cells(c, r);
        out << cells.join(u'|');
    }
    return out;
}

// Writes the report's prepared pages to prepared.pdf in the test temp folder and returns the PDF's
// text; each call overwrites the same file, so read the result before preparing another report.
QString preparedText(TfrReport &report)
{
    const QString pdf = testdb::tempDir() + QStringLiteral("/prepared.pdf");
    report.saveToPdf(pdf);
    return pdfText(pdf);
}

// Checks each part on its own, so one missing part is reported by name with the whole text, and
// the remaining parts are still checked.
void expectContains(const QString &text, std::initializer_list<const char *> parts)
{
    for (const char *p : parts)
        EXPECT_TRUE(text.contains(QLatin1String(p))) << p << "\n" << text.toStdString();
}

using Rooms = Testday;

// Building 1 has B2 (3 seats), A1 (2) and C3 (0); building 2 has X1 (4). Rows come out in code
// order, and C3 gets no range because it has no seats.
TEST_F(Rooms, AnAllocationRunsFromTheTypedStartAndARerunReplacesIt)
{
    room("B2", 3, 1);
    room("A1", 2, 1);
    room("C3", 0, 1); // no seats, no range
    room("X1", 4, 2);
    // Building 2 is allocated from 100 first, so later checks can show that reruns on building 1
    // leave it alone: X1 gets 000100 to 000103.
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(2, '100')"));

    TfrmAlokasiRuangUjian w;
    w.cmbGedung->selectByKey(QStringLiteral("1"));
    // An empty start is refused with its own message before anything else is checked.
    w.edtNomorAwal->clear();
    w.btnTambahClick();
    EXPECT_EQ(testDialogs().texts(), QStringList{"NOMOR AWAL UJIAN MASIH KOSONG"});
    // A seventh digit or a sign is refused before the question, never cut or dropped into
    // another start.
    const struct {
        const char *typed;
        const char *told;
    } refused[] = {{"1000000", "NOMOR AWAL UJIAN TERLALU BESAR (PALING BANYAK 6 ANGKA)"},
                   {"-5", "NOMOR AWAL UJIAN TIDAK BOLEH NEGATIF"}};
    // Each refused start is typed into a cleared field, and the focus must come back to the start
    // field so the operator can correct it.
    for (const auto &c : refused) {
        testDialogs().reset();
        w.edtNomorAwal->clear();
        typeText(w.edtNomorAwal, QLatin1String(c.typed));
        w.btnTambahClick();
        EXPECT_EQ(testDialogs().texts(), QStringList{QLatin1String(c.told)}) << c.typed;
        EXPECT_EQ(w.focusWidget(), w.edtNomorAwal) << c.typed;
    }
    // The refusals above stored nothing, so building 1 still has no allocation.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from v_alokasiruangujian where f_gedung_id = 1")),
              QStringLiteral("0"));

    const struct {
        const char *start;
        bool confirmed;
        QStringList rows;
    } runs[] = {{"1", true, {"A1|2|000001|000002", "B2|3|000003|000005"}},
                {"0007", true, {"A1|2|000007|000008", "B2|3|000009|000011"}},
                {"50", false, {"A1|2|000007|000008", "B2|3|000009|000011"}}};
    // Each run queues its answer to the confirmation before clicking. From start 1, A1 takes
    // 000001 to 000002 and B2 000003 to 000005. "0007" is read as 7, giving 000007 to 000011.
    // Start 50 is not confirmed, so the grid keeps the previous run.
    for (const auto &run : runs) {
        testDialogs().confirmAnswers.push_back(run.confirmed);
        w.edtNomorAwal->setText(QLatin1String(run.start));
        w.btnTambahClick();
        // Columns 2 to 5 are read as the room code, its seats, its first number and its last
        // number.
        EXPECT_EQ(gridRows(w.Grid, {2, 3, 4, 5}), run.rows) << run.start;
    }
    // The other building keeps its allocation.
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_koderuang, f_nomorawal, f_nomorakhir) from "
                                          "v_alokasiruangujian where f_gedung_id = 2")),
              QStringList{"X1|000100|000103"});
    // A range past the last six-digit number is refused and the earlier allocation stays.
    testDialogs().confirmAnswers.push_back(true);
    // From 999998, A1 would take 999998 to 999999 and B2 would need 1000000 onward, so the
    // database refuses the whole run.
    w.edtNomorAwal->setText(QStringLiteral("999998"));
    clickButton(&w, "btnTambah");
    // The database's refusal reads as a refusal, in its words.
    ASSERT_EQ(testDialogs().shown.last().kind, QStringLiteral("message"));
    EXPECT_EQ(testDialogs().shown.last().caption, QStringLiteral("Warning"));
    EXPECT_EQ(testDialogs().shown.last().text, QStringLiteral("NOMOR UJIAN MELEWATI 999999"));
    // After the refusal the grid still shows the allocation that started at 000007.
    EXPECT_EQ(gridRows(w.Grid, {2, 4}), (QStringList{"A1|000007", "B2|000009"}));
}

TEST_F(Rooms, ANewRoomGoesUnderTheBuildingChosenWhenSavedAndAnAllocatedRoomStays)
{
    // A1 is allocated before the window opens, so the later delete hits a room that an allocation
    // still uses.
    const int a1 = room("A1", 2, 1);
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(1, '1')"));
    TfrmRuangUjianCamaru w;
    w.cmbGedung->selectByKey(QStringLiteral("1"));
    clickButton(&w, "BitBtn1");
    ASSERT_EQ(column(w.Grid, 2), QStringList{"A1"});

    // The combo now says building 2 while the grid still lists building 1; the new room must
    // follow the combo.
    w.cmbGedung->selectByKey(QStringLiteral("2")); // not browsed: the list still shows building 1
    ModalScripts modals;
    modals.on<TfrmRuangUjian1>(QStringLiteral("TfrmRuangUjian1"), [](TfrmRuangUjian1 &d) {
        // The code is typed in small letters; it is stored as "R101", per the expected rows below.
        typeText(d.edtKodeRuang, QStringLiteral("r101"));
        // A sign is refused naming the seats, never dropped into another count.
        d.edtDayaTampung->clear();
        // A negative seat count is refused and the focus goes back to the seats field.
        typeText(d.edtDayaTampung, QStringLiteral("-5"));
        d.save();
        EXPECT_EQ(testDialogs().texts(), QStringList{"DAYA TAMPUNG TIDAK BOLEH NEGATIF"});
        EXPECT_EQ(d.focusWidget(), d.edtDayaTampung);
        d.edtDayaTampung->clear();
        // "4x0" ends up stored as 40 seats, per the expected row "R101|40|2".
        typeText(d.edtDayaTampung, QStringLiteral("4x0"));
        d.save();
    });
    clickButton(&w, "btnTambah");
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', f_koderuang, f_dayatampung, f_gedung_id) from "
                                          "t_ruangujian order by f_ruangujian_id")),
              (QStringList{"A1|2|1", "R101|40|2"}));

    // Deleting a room still allocated is refused by the database as a used code is, in our
    // words in the Warning box; the room stays listed.
    w.cmbGedung->selectByKey(QStringLiteral("1"));
    // The list is browsed again for building 1 before deleting, so the grid holds A1.
    clickButton(&w, "BitBtn1");
    testDialogs().reset();
    testDialogs().confirmAnswers.push_back(true);
    w.Grid->setCurrentCell(2, 1);
    pressKey(w.Grid, Qt::Key_Delete);
    // Two dialogs are expected: first the confirmation answered yes, then the refusal as a message
    // with the Warning caption.
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().shown.at(1).kind, QStringLiteral("message"));
    EXPECT_EQ(testDialogs().shown.at(1).caption, QStringLiteral("Warning"));
    EXPECT_EQ(testDialogs().shown.at(1).text,
              QStringLiteral("DATA MASIH DIPAKAI DI ALOKASI RUANG UJIAN, TIDAK DAPAT DIHAPUS"));
    // The room stays both in the grid and in the table, so a refused delete removes nothing from
    // either.
    EXPECT_EQ(column(w.Grid, 2), QStringList{"A1"});
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_ruangujian where f_ruangujian_id = %1").arg(a1)),
              QStringLiteral("1"));
}

// A room's code is unique within its building as the operators read it: another room of
// the building given it, in other letters or with blanks about it, is refused naming the
// code, with the focus on the code and nothing stored; a room of another building may
// have it.
TEST_F(Rooms, ACodeAnotherRoomOfTheBuildingHasIsRefusedOnItsFieldHoweverTyped)
{
    const int a101 = room("A101", 20, 1);
    room("A102", 20, 1);
    TfrmRuangUjianCamaru w;
    w.cmbGedung->selectByKey(QStringLiteral("1"));
    clickButton(&w, "BitBtn1");
    // Lists every room as code|building in id order, to show that a refused save changed nothing.
    const auto rooms = [] {
        return testdb::rows(QStringLiteral("select concat_ws('|', f_koderuang, f_gedung_id) from t_ruangujian "
                                           "order by f_ruangujian_id"));
    };
    const QStringList before = rooms();
    const struct {
        const char *name;
        const char *typed;
        bool edit; // the room A101, else a new one
    } cases[] = {{"A101 renamed in small letters", "a102", true},
                 {"A101 renamed with blanks about it", " A102 ", true},
                 {"a new room in mixed letters", "a102", false},
                 {"a new room with a blank after it", "A102 ", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        // Set by the modal script inside the click, so it is captured by reference and read after
        // the click returns.
        bool onCode = false;
        ModalScripts modals;
        // setText replaces the whole code, so the edit case turns A101's own code into the typed
        // twin of A102.
        modals.on<TfrmRuangUjian1>(QStringLiteral("TfrmRuangUjian1"), [&](TfrmRuangUjian1 &d) {
            d.edtKodeRuang->setText(QLatin1String(c.typed));
            d.save();
            onCode = d.focusWidget() == d.edtKodeRuang;
        });
        if (c.edit) {
            // The row is found by A101's id in column 1, so the edit opens A101 whatever order the
            // grid shows.
            w.Grid->setCurrentCell(2, findRow(w.Grid, 1, QString::number(a101)));
            pressEnter(w.Grid);
        } else {
            clickButton(&w, "btnTambah");
        }
        // The message names the code as stored, "A102", however it was typed.
        EXPECT_EQ(testDialogs().texts(), QStringList{"KODE RUANG A102 SUDAH ADA"});
        EXPECT_TRUE(onCode);
        EXPECT_EQ(rooms(), before);
    }
    // The same code in building 2 is accepted, because uniqueness only holds within a building.
    room("A102", 20, 2);
    EXPECT_EQ(rooms(), (QStringList{"A101|1", "A102|1", "A102|2"}));
}

// A database made before held a building's room codes twice as read: loading sql/ over it
// keeps every room and its allocation, the first by its key with its code, a later one with
// its code marked, and then refuses the code however typed.
TEST_F(Rooms, LoadingOverTwinRoomCodesKeepsEveryRoomAndMarksTheLaterCodes)
{
    // The unique index is dropped so that twin codes can be inserted as an older database held
    // them.
    testdb::exec(QStringLiteral("drop index t_ruangujian_kode"));
    room("A102", 20, 1);
    room("a102", 20, 1);
    room("A102 ", 20, 1);
    room("A102", 20, 2);
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(1, '1')"));
    // The loader takes the server and the admin user from the PG environment variables, and the
    // database name as its argument.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), testdb::host());
    env.insert(QStringLiteral("PGPORT"), QString::number(testdb::port()));
    env.insert(QStringLiteral("PGUSER"), testdb::adminUser());
    QProcess load;
    load.setProcessEnvironment(env);
    load.start(QStringLiteral(TARVELO_SQL_DIR "/load"), {testdb::database()});
    // The loader is given two minutes; a timeout or a non-zero exit fails the test and shows its
    // error output.
    ASSERT_TRUE(load.waitForFinished(120000));
    ASSERT_EQ(load.exitCode(), 0) << load.readAllStandardError().toStdString();
    // The first A102 of building 1 keeps its code, and the later twins become "a102-2" and
    // "A102-3" in key order. All three keep their allocation, and building 2's A102, never
    // allocated, is untouched.
    EXPECT_EQ(testdb::rows(QStringLiteral("select concat_ws('|', r.f_koderuang, r.f_gedung_id, "
                                          "(a.f_ruangujian_id is not null)::int) from t_ruangujian r "
                                          "left join t_alokasiruangujian a using (f_ruangujian_id) "
                                          "order by r.f_ruangujian_id")),
              (QStringList{"A102|1|1", "a102-2|1|1", "A102-3|1|1", "A102|2|0"}));
    // After the load a trimmed, small-letter twin must fail with PostgreSQL's unique-violation
    // state 23505; a stored row fails the test.
    try {
        room(" a102", 5, 1);
        ADD_FAILURE() << "a code the building has is stored";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
}

using Attendance = Testday;

TEST_F(Attendance, TheSheetListsLocationTwoAndWritesEveryPhotoFile)
{
    // A1 has 10 seats from 000001, so only test numbers 000001 to 000010 belong to it.
    room("A1", 10, 1);
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(1, '1')"));
    applicant(11, "R", "2", "100011", "'000002'", "ANDI");
    applicant(12, "R", "2", "100012", "'000001'", "BUDI");
    applicant(13, "R", "1", "100013", "'000003'", "CITRA");  // another location
    applicant(14, "R", "2", "100014", "'000011'", "DEWI");   // outside the range
    applicant(15, "T", "2", "100015", "'000004'", "EKO");    // the other study group
    // Only ANDI gets a photo, a five-byte large object; BUDI has none.
    testdb::exec(QStringLiteral("update t_camaru set f_foto = lo_from_bytea(0, '\\x0102030405') where f_camaru_id = 11"));
    testdb::exec(QStringLiteral("update t_camaru set f_securitytext = 'RAHASIA-ANDI', f_jenisidentitas = 'B', "
                                "f_nomoridentitas = '3300000000000011' where f_camaru_id = 11"));
    // BUDI's photo file already exists with content and is readable by group and others, to show
    // that it is replaced and narrowed.
    QFile stale(PathFoto + QStringLiteral("camaru/12.jpg"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("an earlier photo");
    stale.close();
    stale.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);

    TfrmCetakDaftarHadirUjianTulis w;
    w.LoadRoomAttendanceList();
    // The row shows the range, the room, its 10 seats and 2 applicants: ANDI and BUDI. CITRA, DEWI
    // and EKO are each left out for the reason noted where they are added.
    EXPECT_EQ(gridRows(w.Grid, {3, 4, 5, 6, 7}), QStringList{"000001|000010|A1 / GEDUNG A|10|2"});
    EXPECT_TRUE(w.Grid->HasCheckBox(2, 1));

    // With photos the sheet prints them; without, the other layout prints the same rows.
    bool withPhotos = true;
    ModalScripts modals;
    // The same script serves both opens; withPhotos tells it which report file to expect.
    modals.on<TfrmCetakPresensiUjianCamaru>(QStringLiteral("TfrmCetakPresensiUjianCamaru"), [&](TfrmCetakPresensiUjianCamaru &d) {
        // Rows are in test-number order, so BUDI (000001) comes before ANDI (000002). Here the
        // fifth column matches each photo's byte count: 0 for BUDI and 5 for ANDI.
        EXPECT_EQ(gridRows(d.Grids, {1, 2, 3, 4, 5, 6}),
                  (QStringList{"12|000001|BUDI|100012|0|12.jpg", "11|000002|ANDI|100011|5|11.jpg"}));
        QFile photo(PathFoto + QStringLiteral("camaru/11.jpg"));
        ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
        EXPECT_EQ(photo.readAll(), QByteArray::fromHex("0102030405"));
        EXPECT_EQ(QFileInfo(PathFoto + QStringLiteral("camaru/12.jpg")).size(), 0); // replaced by an empty file
        // Owner-only as every photo file, the earlier one readable by all made so too.
        for (const char *name : {"camaru/11.jpg", "camaru/12.jpg"})
            EXPECT_EQ(QFile::permissions(PathFoto + QLatin1String(name)) & 0x7077,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                << name;

        // The snapshot carries the identity and the security text the desk checks.
        Dataset snapshot;
        snapshot.LoadFromFile(PathCds + QStringLiteral("dpmkujiancamaru.cds"));
        ASSERT_EQ(snapshot.RecordCount(), 2);
        snapshot.setRecNo(1); // ANDI, the second test number
        const struct {
            const char *field, *value;
        } carried[] = {{"f_securitytext", "RAHASIA-ANDI"},
                       {"f_nomoridentitas", "3300000000000011"},
                       {"fn_jenisidentitas", "KTP"}};
        for (const auto &c : carried)
            EXPECT_EQ(snapshot.FieldByName(QLatin1String(c.field)).asString(), QLatin1String(c.value)) << c.field;

        EXPECT_EQ(d.reportFile(), withPhotos ? QStringLiteral("rptDPMKCamaru.frf") : QStringLiteral("rptDPMKCamaru_NonFoto.frf"));
        ASSERT_TRUE(d.btnCetakClick());
        const QString printed = preparedText(d.frReport1);
        expectContains(printed, {"DAFTAR HADIR PESERTA UJIAN TULIS", ": REKAYASA", ": 2031", ": A1 / GEDUNG A",
                                 ": 000001-000010", ": 04/08/2031 08:00 WIB", "000001 100012 BUDI", "000002 100011 ANDI",
                                 "KTP 3300000000000011", "JUMLAH PESERTA : 2"});
        // The security text is a secret: no sheet prints it.
        EXPECT_FALSE(printed.contains(QStringLiteral("RAHASIA"))) << printed.toStdString();
    });
    // The first open uses the photo layout. Unticking the box and flipping withPhotos makes the
    // second open expect the other report file.
    w.GridDblClickCell(1);
    w.cekbox->setChecked(false);
    withPhotos = false;
    w.GridDblClickCell(1);
    EXPECT_EQ(modals.opened, (QStringList{"TfrmCetakPresensiUjianCamaru", "TfrmCetakPresensiUjianCamaru"}));

    // The program makes no folders: without the photo folder the sheet does not open.
    PathFoto = root + QStringLiteral("/missing/");
    modals.opened.clear();
    testDialogs().reset();
    guarded([&] { w.GridDblClickCell(1); });
    EXPECT_TRUE(modals.opened.isEmpty());
    ASSERT_EQ(testDialogs().shown.size(), 1);
    // The one dialog names the photo file that could not be written, and the sheet never opens.
    EXPECT_TRUE(testDialogs().shown.at(0).text.contains(QStringLiteral("missing/camaru/12.jpg")));
}

TEST_F(Attendance, UnlockOpensTheWebBiodataOnceAndSaysSoWhenAskedAgain)
{
    applicant(11, "R", "2", "100011", "'000001'", "ANDI");
    testdb::exec(QStringLiteral("insert into web_registrasi (id, f_angkatan, f_nama, f_lock) values (11, '2031', 'ANDI', '1')"));
    RoomSheet sheet;
    sheet.angkatan = QStringLiteral("2031");
    TfrmCetakPresensiUjianCamaru d(sheet);
    const struct {
        const char *typed;
        bool yes;
        QStringList shown;
    } cases[] = {{"  ", true, {"NOMOR REGISTRASI KOSONG"}},
                 {"100011", false, {}},
                 {"100011", true, {"BIODATA NO REGISTRASI 100011 TELAH DI UNLOCK"}},
                 {"100011", true, {"BIODATA NO REGISTRASI 100011 TIDAK TERKUNCI"}},
                 {"100099", true, {"BIODATA NO REGISTRASI 100099 TIDAK DITEMUKAN"}}};
    for (const auto &c : cases) {
        testDialogs().reset();
        // A blank number is refused before any question, so no confirmation answer is queued for
        // it.
        if (!QString::fromLatin1(c.typed).trimmed().isEmpty())
            testDialogs().confirmAnswers.push_back(c.yes);
        d.edtNoRegistrasi->setText(QLatin1String(c.typed));
        d.Button1Click();
        QStringList messages;
        // Only plain messages are collected; the confirmation dialogs are left out of the
        // comparison.
        for (const ShownMessage &m : testDialogs().shown)
            if (m.kind == QLatin1String("message"))
                messages << m.text;
        EXPECT_EQ(messages, c.shown) << c.typed;
        // Answering no must leave the lock at '1'. The next case then unlocks it, and the one
        // after finds it already unlocked.
        if (c.typed == std::string_view("100011") && !c.yes) {
            EXPECT_EQ(testdb::value(QStringLiteral("select f_lock from web_registrasi where id = 11")), QStringLiteral("1"));
        }
    }
    EXPECT_EQ(testdb::value(QStringLiteral("select f_lock from web_registrasi where id = 11")), QStringLiteral("0"));
}

using SeatCards = Testday;

TEST_F(SeatCards, TheCardsCarryTheAcademicYearAndOnlyTheRoomsNumbers)
{
    // A1 in building 1 holds 000001 to 000003, and B1 in building 2 holds 000004 to 000005.
    room("A1", 3, 1);
    room("B1", 2, 2);
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(1, '1'); select fn_alokasiruangujian(2, '4')"));
    applicant(11, "R", "2", "100011", "'000001'", "ANDI");
    applicant(12, "T", "2", "100012", "'000002'", "BUDI");
    applicant(13, "T", "2", "100013", "'000004'", "CITRA");
    TfrmCetakKartuUjianMeja w;
    // The 2031 intake is expected to yield the academic year 2031/2032, quoted as the report
    // variable's text.
    EXPECT_EQ(w.yearVariable(), QStringLiteral("'2031/2032'"));
    clickButton(&w, "btnBrowse");
    // Per the data, A1 holds one R and one T applicant and B1 one T applicant, which columns 7 and
    // 8 show.
    EXPECT_EQ(gridRows(w.Grid, {3, 4, 5, 7, 8}),
              (QStringList{"000001|000003|A1 / GEDUNG A|1|1", "000004|000005|B1 / GEDUNG B|0|1"}));

    // Generating for grid row 2 (B1) must print only B1's numbers, so A1's 000003 may not appear.
    ASSERT_TRUE(w.GenerateSeatCards(2, SnapshotPrintJob::Output::None));
    const QString text = preparedText(w.frReport1);
    expectContains(text, {"TAHUN AKADEMIK 2031/2032", "000004", "000005", "RUANG : B1 / GEDUNG B"});
    EXPECT_FALSE(text.contains(QLatin1String("000003")));
    // Nothing of the generation stays in the database.
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from t_kartuujiancamaru")), QStringLiteral("0"));
}

TEST_F(SeatCards, TwoSessionsGeneratingAtOnceKeepTheirOwnCards)
{
    room("A1", 3, 1);
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(1, '1')"));
    // A second connection generates 000100 to 000101 inside an open transaction that stays
    // uncommitted while this session generates its own cards.
    TZConnection other;
    other.HostName = testdb::host();
    other.Port = testdb::port();
    other.Database = testdb::database();
    other.User = testdb::user();
    other.Password = testdb::password();
    other.Connect();
    TZQuery q(&other, QStringLiteral("other"));
    q.setSQL(QStringLiteral("begin"));
    q.ExecSQL();
    q.setSQL(QStringLiteral("select fn_generate_nomorujian_meja_camaru('100', '101')"));
    q.Open();

    TfrmCetakKartuUjianMeja w;
    w.LoadSeatCardRooms();
    ASSERT_TRUE(w.GenerateSeatCards(1, SnapshotPrintJob::Output::None));
    Dataset cards;
    cards.LoadFromFile(PathCds + QStringLiteral("daftarnomorujian.cds"));
    QStringList numbers;
    for (cards.First(); !cards.Eof(); cards.Next())
        numbers << cards.FieldByName(QStringLiteral("f_nomor")).asString();
    // This session's snapshot holds only A1's three numbers; none of the other session's cards
    // show up.
    EXPECT_EQ(numbers, (QStringList{"000001", "000002", "000003"}));

    q.Close();
    // The other session, in turn, still sees only its own two numbers; the rollback then discards
    // them.
    q.setSQL(QStringLiteral("select string_agg(f_nomor, ',' order by f_nomor) from rpt_kartuujiancamaru"));
    q.Open();
    EXPECT_EQ(q.Fields(0).asString(), QStringLiteral("000100,000101"));
    q.setSQL(QStringLiteral("rollback"));
    q.ExecSQL();
}

TEST_F(SeatCards, PrintAllTicksEveryRoomAndTheBatchPrintsTheTickedOnes)
{
    // Three two-seat rooms allocated from 1 hold 000001 to 000002, 000003 to 000004 and 000005 to
    // 000006.
    room("A1", 2, 1);
    room("A2", 2, 1);
    room("A3", 2, 1);
    testdb::exec(QStringLiteral("select fn_alokasiruangujian(1, '1')"));
    TfrmCetakKartuUjianMeja w;
    w.LoadSeatCardRooms();
    PrintFolder printed;
    // The print-all box ticks every room on the first click and unticks them all on the second.
    w.cetak->click();
    EXPECT_EQ(w.Grid->CheckedRows(2), (QList<int>{1, 2, 3}));
    w.cetak->click();
    EXPECT_TRUE(w.Grid->CheckedRows(2).isEmpty());
    // With nothing ticked, the batch prints no job.
    w.btnCetakClick();
    EXPECT_EQ(TfrReport::printJobCount(), 0);
    clickCheckBox(w.Grid, 2, 3);
    // Row 3 is ticked before row 1, yet job 1 is A1 and job 2 is A3, so the batch prints in row
    // order.
    clickCheckBox(w.Grid, 2, 1);
    clickButton(&w, "btnCetak");
    ASSERT_EQ(TfrReport::printJobCount(), 2);
    expectContains(pdfText(printed.job(1)), {"RUANG : A1 / GEDUNG A", "000001", "000002"});
    expectContains(pdfText(printed.job(2)), {"RUANG : A3 / GEDUNG A", "000005", "000006"});
}

using ScoreSummary = Testday;

TEST_F(ScoreSummary, TheYearListEndsAtTheServersNextYearAndStandsOnIt)
{
    // The expected last year comes from the database server's clock, not the test machine's.
    const QString next = QString::number(testdb::value(QStringLiteral("select extract(year from now())::int")).toInt() + 1);
    TfrmScoreNilaiCamaru a;
    TfrmDaftarSMUJSP b;
    // Both windows end their year lists at the same next year and select it, but they start from
    // different first years.
    for (const auto &[w, first] : {std::pair<TScoreSummaryWindow *, const char *>{&a, "2005"}, {&b, "2007"}}) {
        EXPECT_EQ(w->cmbAngkatan->itemText(0), QLatin1String(first));
        EXPECT_EQ(w->cmbAngkatan->itemText(w->cmbAngkatan->count() - 1), next);
        EXPECT_EQ(w->cmbAngkatan->currentText(), next);
    }
}

// 'A' main intake (classes A and B), 'B' reserve (class C), 'C' re-registered (state 1);
// an empty group prints empty cells.
TEST_F(ScoreSummary, TheSummaryTakesEachGroupsHighestAndLowestScore)
{
    // For 2020 PM, the main intake (A, B) has 80.5 and 70, the reserve (C) 60.25 and 55, and the
    // re-registered ones 70 and 60.25. PL's only applicant is in class D, so only its
    // re-registered cells hold 97. E has no programme and F is from 2021.
    testdb::exec(QStringLiteral(
        "insert into t_camaru (f_camaru_id, f_angkatan, f_kelompokstudi, f_nama, f_totalnilaiujian, f_progditerima, "
        "f_kelas, f_statusdaftarulang) values"
        " (1, '2020', 'R', 'A', 80.5, 'PM', 'A', 0), (2, '2020', 'R', 'B', 70, 'PM', 'B', 1),"
        " (3, '2020', 'R', 'C', 60.25, 'PM', 'C', 1), (4, '2020', 'R', 'D', 55, 'PM', 'C', 0),"
        " (5, '2020', 'R', 'E', 95, null, null, 0), (6, '2021', 'R', 'F', 99, 'PM', 'A', 1),"
        " (7, '2020', 'R', 'G', 97, 'PL', 'D', 1)"));
    TfrmScoreNilaiCamaru w;
    w.cmbAngkatan->setCurrentText(QStringLiteral("2020"));
    ASSERT_TRUE(w.btnBrowseClick());
    QStringList rows;
    for (w.cdsClient.First(); !w.cdsClient.Eof(); w.cdsClient.Next()) {
        QStringList cells;
        for (const char *f : {"tahun", "f_kodepmb", "utama_max", "utama_min", "cadangan_max", "cadangan_min",
                              "daftarulang_max", "daftarulang_min"})
            cells << w.cdsClient.FieldByName(QLatin1String(f)).asString();
        rows << cells.join(u'|');
    }
    // PL sorts before PM, and PL's empty groups come out as empty cells.
    EXPECT_EQ(rows, (QStringList{"2020|PL|||||97|97", "2020|PM|80.5|70|60.25|55|70|60.25"}));
    expectContains(preparedText(w.frReport1),
                   {"PENERIMAAN MAHASISWA BARU TAHUN 2020", "PM TEKNIK MESIN 80.5 70 60.25 55 70 60.25"});
}

TEST_F(Testday, EveryCommandOpensItsRealWindow)
{
    TempProgramFolder folder;
    registerAdmissionSelectionWindows();
    auto main = makeMainWindow();
    testdb::connectDataModule();
    const struct {
        const char *handler, *instance, *className;
    } commands[] = {{"MN9_3_6Click", "frmRuangUjianCamaru", "TfrmRuangUjianCamaru"},
                    {"MN9_3_7Click", "frmAlokasiRuangUjian", "TfrmAlokasiRuangUjian"},
                    {"MN1_4_9Click", "frmCetakDaftarHadirUjianTulis", "TfrmCetakDaftarHadirUjianTulis"},
                    {"MN1_4_10Click", "frmCetakKartuUjianMeja", "TfrmCetakKartuUjianMeja"},
                    {"MN1_13_2Click", "frmScoreNilaiCamaru", "TfrmScoreNilaiCamaru"},
                    {"MN1_13_3Click", "frmDaftarSMUJSP", "TfrmDaftarSMUJSP"}};
    for (const auto &c : commands) {
        // Each handler is run by name through the main window's dispatcher, and its window is
        // found among the MDI children by instance name.
        main->dispatcher().run(QLatin1String(c.handler));
        QWidget *w = findMDIChild(main.get(), QLatin1String(c.instance));
        ASSERT_NE(w, nullptr) << c.handler;
        EXPECT_STREQ(w->metaObject()->className(), c.className);
    }
}

} // namespace
