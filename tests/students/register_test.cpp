// The student register windows on the real database: fills with photos, the search,
// the biodata editor's insert and update, photos picked in the editor, the delete, the
// lookups into the editor and the prints.

#include "database/datamodule.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/mdi.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "reference/unitSearchSMU.h"
#include "reference/unitSearchWilayah.h"
#include "selectors/filterbar.h"
#include "students/unitBrowseMahasiswa.h"
#include "students/unitEditMahasiswa.h"
#include "students/unitEditMahasiswaRead.h"
#include "students/unitMahasiswa.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"
#include "tests/support/pdftext.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The boxes shown, file dialogs aside.
QStringList boxes()
{
    // Collects the text of every message box shown, leaving out entries of kind "open" and "save".
    // Tests that answer file pickers can then still check that no box appeared.
    QStringList texts;
    for (const ShownMessage &m : testDialogs().shown)
        if (m.kind != u"open" && m.kind != u"save")
            texts << m.text;
    return texts;
}

// A 24 by 32 JPEG filled with one colour, so different colours give photos with different bytes.
QByteArray jpeg(Qt::GlobalColor colour)
{
    return imageBytes(QSize(24, 32), colour, "JPG");
}

// A student's row as text without the audit columns.
QString rowWithoutAudit(int id)
{
    // Removing the three audit keys from the row's JSON lets an unchanged save compare equal to
    // the row before it, even though it stamps a new user, computer and time.
    return testdb::value(QStringLiteral("select (to_jsonb(m) - 'f_username' - 'f_komputer' - 'f_tanggalupdate')::text "
                                        "from t_mahasiswa m where f_mahasiswa_id = %1")
                             .arg(id));
}

// The whole suite shares one database. Department 901 has programmes 911 and 912, department 902
// has programme 921. Student 9001 has every column filled and a photo, while 9002 to 9007 carry
// only what the list needs. Tests that add rows use ids of their own from 9010 upward, so they do
// not collide.
class Register : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        // The login settings are set too, so code that opens its own connection, such as the photo
        // service, reaches the test database.
        DbHost = testdb::host();
        DbPort = QString::number(testdb::port());
        DbName = testdb::database();
        DbUser = testdb::user();
        DbPassword = testdb::password();
        useSuiteFolders({"cds", "foto", "pick"});
        // The photo is built before the inserts because its hex is spliced into the statement
        // below.
        photo = jpeg(Qt::darkBlue);
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id) values (901, 'U1', 'SIPIL UJI', 'E', 1, 1), (902, 'U2', 'MESIN UJI', 'E', 1, 1);"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id, f_bebansks) values"
            "  (911, 'KA', 'GEDUNG UJI', 901, 110), (912, 'KB', 'JALAN UJI', 901, 112), (921, 'MA', 'MESIN UJI', 902, 100);"
            "insert into t_kurikulum (f_kurikulum, f_default) values ('2008', '1'), ('2012', '0') on conflict do nothing;"
            // A student with every column filled, each with a value of its own.
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_kurikulum,"
            "  f_jalurmasuk, f_lokasipendaftaran, f_kelompokpembayaranmhs_id, f_batasstudi, f_tglmasuk, f_kodettl,"
            "  f_namakotalahir, f_tgllahir, f_agama, f_jeniskelamin, f_golongandarah, f_alamat, f_norumah, f_kodert,"
            "  f_koderw, f_kodetempat, f_kodepos, f_teleponarea, f_notelepon, f_hp, f_kodesmu, f_namasekolahasal,"
            "  f_jurusansmu, f_nilaisttb, f_jumlahsttb, f_thnsttb, f_anakke, f_jumlahkakak, f_jumlahadik, f_namaortu,"
            "  f_statusortu, f_namajalanortu, f_norumahortu, f_kodertortu, f_koderwortu, f_kodeposortu,"
            "  f_kodetempatortu, f_tgllahirortu, f_teleponareaortu, f_noteleponortu, f_jabatanortu,"
            "  f_teleponareakantorortu, f_noteleponkantorortu, f_pekerjaanortu, f_penghasilanortu, f_pendidikanayah,"
            "  f_pendidikanibu, f_username, f_komputer, f_tanggalupdate) values"
            "  (9001, 'U911.24.01', 'ANDI WIJAYA', 901, 911, '2024', '2012', 'A', '2', 3, '2028/2029', '2024-09-02',"
            "   '3374', 'KOTA LAMA', '2006-03-04', '2', 'L', 'AB', 'JL. SATU', '12', '03', '04', '3322', '50111',"
            "   '010', '7601234', '081234', '3374002', 'SMA LAIN', 'IS', '41', '7', '23', '2', '1', '3', 'BAPAK ANDI',"
            "   '5', 'JL. DUA', '34', '05', '06', '07222', '3471', '1970-05-06', '0131', '7654321', '3', '0132',"
            "   '8765432', '4', '2', '5', '3', 'lama', 'LAMA', '2020-01-01 08:00');"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_jalurmasuk,"
            "  f_agama, f_jeniskelamin, f_golongandarah, f_jurusansmu, f_statusortu, f_jabatanortu, f_pekerjaanortu,"
            "  f_penghasilanortu, f_pendidikanayah, f_pendidikanibu, f_kurikulum, f_username, f_komputer, f_tanggalupdate)"
            "  select v.id, v.nim, v.nama, v.jur, v.prog, v.ang, v.jalur, v.agama, 'P', 'O', 'IA', '1', '1', '1', '1',"
            "         '1', '1', '2008', 'lama', 'LAMA', '2020-01-01 08:00'"
            "    from (values (9002, 'U911.24.02', 'BUDI WIJAYA', 901, 911, '2024', 'A', '1'),"
            "                 (9003, 'U912.25.01', 'CANDRA', 901, 912, '2025', 'A', '1'),"
            "                 (9004, 'U911.24.03', 'DEDI WIJAYA', 901, 911, '2024', 'B', '1'),"
            "                 (9005, 'U921.24.01', 'EKA WIJAYA', 902, 921, '2024', 'A', '1'),"
            "                 (9007, 'U911.23.01', 'FAJAR', 901, 911, '2023', 'A', 'Z'))"
            "         as v (id, nim, nama, jur, prog, ang, jalur, agama);"
            "update t_mahasiswa set f_jenisidentitas = 'B', f_nomoridentitas = '3374000000000009',"
            "  f_hp = '08555' where f_mahasiswa_id = 9005;"));
        // 9001's photo is stored as a large object made from the hex of these bytes, so the fills
        // below can compare files against photo.
        testdb::exec(QStringLiteral("update t_mahasiswa set f_foto = lo_from_bytea(0, '\\x%1') where f_mahasiswa_id = 9001")
                         .arg(QString::fromLatin1(photo.toHex())));
    }
    // Every test starts as user "admin" on computer "UJI". These are the values later expected in
    // the audit columns.
    void SetUp() override { resetSession({.user = "admin", .computer = "UJI"}); }
    // The list on a department, programme, intake (and, in the register, the track).
    template <class W>
    static void choose(W &w, const char *jurusan, const char *progdi, const char *angkatan)
    {
        // The programme list is refilled for the chosen department before a programme key is
        // selected in it.
        w.cmbJurusan->selectByKey(QString::fromLatin1(jurusan));
        w.filterBar->refillProgdi();
        w.cmbProgdi->selectByKey(QString::fromLatin1(progdi));
        w.cmbAngkatan->setCurrentText(QString::fromLatin1(angkatan));
    }
    // The bytes of student 9001's photo, set once for the suite.
    static QByteArray photo;
};

QByteArray Register::photo;

// The browse window's fill writes a file for each listed student. The file holds the stored photo,
// or nothing when the student has none, and selecting a row shows or clears the picture to match.
TEST_F(Register, AFillWithPhotosWritesEachListedStudentsFileAndAnEmptyOneClearsThePicture)
{
    TfrmBrowseMahasiswa browse;
    choose(browse, "901", "911", "2024");
    browse.btnBrowse->click();
    // Every programme's intake, any track.
    EXPECT_EQ(column(browse.Grid, 3), QStringList({"U911.24.01", "U911.24.02", "U911.24.03"}));
    // The browse grid has 13 columns.
    EXPECT_EQ(browse.Grid->ColCount(), 13);
    // The file matches the bytes read back from the database, as well as the bytes inserted.
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("U911.24.01.jpg")),
              QByteArray::fromHex(testdb::value(QStringLiteral("select encode(lo_get(f_foto), 'hex') from t_mahasiswa "
                                                               "where f_mahasiswa_id = 9001")).toLatin1()));
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("U911.24.01.jpg")), photo);
    // Students without a photo get a zero-length file, which leaves the box empty.
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("U911.24.02.jpg")), QByteArray());
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("U911.24.03.jpg")), QByteArray());

    // Column 3 holds the NIM; findRow gives that NIM's row, so the current cell moves onto it.
    browse.Grid->setCurrentCell(3, findRow(browse.Grid, 3, QStringLiteral("U911.24.01")));
    EXPECT_TRUE(browse.fotoMhs->hasPicture());
    browse.Grid->setCurrentCell(3, findRow(browse.Grid, 3, QStringLiteral("U911.24.02")));
    EXPECT_FALSE(browse.fotoMhs->hasPicture());

    // The register list writes them only with "Dengan Foto"; without, selecting clears.
    QFile::remove(PathFoto + QStringLiteral("U911.24.01.jpg"));
    TfrmMahasiswa w;
    choose(w, "901", "911", "2024");
    w.btnBrowse->click();
    // Without "Dengan Foto", the register's fill writes no file, even for a student who has a
    // photo.
    EXPECT_FALSE(QFile::exists(PathFoto + QStringLiteral("U911.24.01.jpg")));
    w.cekFoto->setChecked(true);
    w.btnBrowse->click();
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("U911.24.01.jpg")), photo);
    // Row 1 is U911.24.01, the first NIM in the list.
    w.Grid->setCurrentCell(3, 1);
    EXPECT_TRUE(w.fotoMhs->hasPicture());
    // Moving to row 2 and back makes the selection really change while the box is unchecked, so
    // the picture is set again and comes out empty.
    w.cekFoto->setChecked(false);
    w.Grid->setCurrentCell(3, 2);
    w.Grid->setCurrentCell(3, 1);
    EXPECT_FALSE(w.fotoMhs->hasPicture());

    // A photo folder that is gone stops the fill with the error box.
    const QString folder = PathFoto;
    // PathFoto is restored straight after the click, before any check, so later tests keep the
    // real folder.
    PathFoto = testdb::tempDir() + QStringLiteral("/tidakada/");
    browse.btnBrowse->click();
    PathFoto = folder;
    // The failed fill shows exactly one box, of kind "error".
    ASSERT_EQ(testDialogs().shown.size(), 1);
    EXPECT_EQ(testDialogs().shown[0].kind, QStringLiteral("error"));
    EXPECT_FALSE(QDir(testdb::tempDir() + QStringLiteral("/tidakada")).exists());
}

// A search ignores the programme and intake chosen. NIMs match only from their start, names match
// in any case, and the search stays in the department.
TEST_F(Register, ASearchFindsNimStartsAndNamePartsAcrossProgrammesAndIntakes)
{
    TfrmMahasiswa w;
    choose(w, "901", "911", "2024");
    struct Case {
        const char *text;
        QStringList nims;
    } cases[] = {
        {"U911", {"U911.23.01", "U911.24.01", "U911.24.02"}}, // not U911.24.03: another track
        {"U912", {"U912.25.01"}},                               // another programme and intake
        {"wijaya", {"U911.24.01", "U911.24.02"}},               // any case; not another department
        {".911", {}},                                             // a NIM matches from its start only
    };
    // Text in the search box disables the programme and intake combos, since the search does not
    // use them.
    for (const Case &c : cases) {
        w.edtNIM->setText(QString::fromLatin1(c.text));
        EXPECT_FALSE(w.cmbProgdi->isEnabled());
        EXPECT_FALSE(w.cmbAngkatan->isEnabled());
        w.btnBrowse->click();
        EXPECT_EQ(column(w.Grid, 3), c.nims) << c.text;
    }
    w.edtNIM->setText(QStringLiteral("U911.24.01"));
    w.btnBrowse->click();
    // For the seeded student, the register shows the track with its location in column 9, the
    // payment group in 13, and the 2020-01-01 08:00 update time as "01 Jan 20 08:00" in 12.
    EXPECT_EQ(w.Grid->Cells(9, 1), QStringLiteral("VOVU (UJIAN TULIS) - KAMPUS KOTA"));
    EXPECT_EQ(w.Grid->Cells(13, 1), QStringLiteral("KERJASAMA"));
    EXPECT_EQ(w.Grid->Cells(12, 1), QStringLiteral("01 Jan 20 08:00"));
    w.edtNIM->clear();
    // Clearing the search enables the combos again.
    EXPECT_TRUE(w.cmbProgdi->isEnabled());

    TfrmBrowseMahasiswa browse;
    choose(browse, "901", "911", "2024");
    browse.edtNIM->setText(QStringLiteral("Wijaya"));
    browse.btnBrowse->click();
    // The browse window's search also lists U911.24.03, which the register leaves out, and its
    // column 9 shows the track without the location.
    EXPECT_EQ(column(browse.Grid, 3), QStringList({"U911.24.01", "U911.24.02", "U911.24.03"}));
    EXPECT_EQ(browse.Grid->Cells(9, 1), QStringLiteral("VOVU (UJIAN TULIS)"));
}

// Opening the editor from the register's add button and saving writes each edit, combo, date and
// audit value to its own column of the new row.
TEST_F(Register, AnInsertSetsAllItsColumns)
{
    TfrmMahasiswa w;
    choose(w, "901", "912", "2026");
    ModalScripts modal;
    modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [](TfrmEditMahasiswa &d) {
        // On an insert the photo box stays hidden, since the row has no id yet to store a photo
        // under.
        EXPECT_FALSE(d.fotoMhs->isVisible() && d.isVisible());
        EXPECT_TRUE(d.fotoMhs->isHidden());
        EXPECT_FALSE(d.btnCetak->isEnabled());
        EXPECT_FALSE(d.cmbJurusan->isEnabled());
        EXPECT_FALSE(d.cmbProgdi->isEnabled());
        // The programme comes from the list's choice and cannot be changed here, and
        // selectedText(0) is its key.
        EXPECT_EQ(d.cmbProgdi->selectedText(0), QStringLiteral("912"));
        EXPECT_EQ(d.edtAngkatan->text(), QStringLiteral("2026"));
        // The study limit follows from the intake: 2026 gives 2026+4 "/" 2026+5, that is
        // 2030/2031, just as the seeded 2024 has 2028/2029.
        EXPECT_EQ(d.edtBatasStudi->text(), QStringLiteral("2030/2031"));
        EXPECT_EQ(d.findChild<TColumnComboBox *>(QStringLiteral("cmbAgama"))->ItemIndex(), 0);
        // Each saved control with a value no other control has.
        const std::pair<const char *, const char *> edits[] = {
            {"edtNIM", "U912.26.09"},       {"edtNama", "GITA BARU"},         {"edtKotaLahir", "3374"},
            {"edtNamaKotaLahir", "DESA"},    {"edtAlamat", "JL. TIGA"},        {"edtNoRumah", "9"},
            {"edtRT", "11"},                 {"edtRw", "12"},                  {"edtKodepos", "07999"},
            {"edtKotaTinggal", "3471"},      {"edtKodeAreaTelepon", "0133"},   {"edtNoTelepon", "555111"},
            {"edtHP", "0899"},               {"edtAsalSMU", "3322001"},        {"edtNamaSMUAsal", "SMA X"},
            {"edtNilaiSTTB", "38"},          {"edtJumSTTB", "6"},              {"edtTahunSTTB", "25"},
            {"edtNamaOrtu", "IBU GITA"},     {"edtAlamatOrtu", "JL. EMPAT"},   {"edtNoRumahOrtu", "44"},
            {"edtNoRtOrtu", "13"},           {"edtNoRWOrtu", "14"},            {"edtKodeposOrtu", "07888"},
            {"edtKodetempatOrtu", "3273"},   {"edtNoTeleponRumahArea", "012"}, {"edtNoTeleponRumahOrtu", "7001"},
            {"edtNoTeleponAreaKantorOrtu", "011"}, {"edtNoteleponKantorOrtu", "7002"},
            {"edtAnakKe", "4"},              {"edtJumlahKakak", "3"},          {"edtJumlahAdik", "2"}};
        // Every value differs from the others, so a control saved into the wrong column shows up
        // in the joined row.
        for (const auto &[name, value] : edits)
            d.findChild<QLineEdit *>(QString::fromLatin1(name))->setText(QString::fromLatin1(value));
        const std::pair<const char *, const char *> combos[] = {
            {"cmbAgama", "3"},        {"cmbKelamin", "P"},         {"cmbGolonganDarah", "B"},
            {"cmbJurusanSMU", "TK"},  {"cmbStatusOrtu", "2"},      {"cmbJabatanOrtu", "3"},
            {"cmbPekerjaanOrtu", "4"}, {"cmbPenghasilanOrtu", "5"}, {"cmbPendidikanAyah", "6"},
            {"cmbpendidikanIbu", "7"}, {"cmbJalurMasuk", "F"},     {"cmkelompokTagihan", "2"}};
        // selectByKey returns the index found; a negative index means the key is not in that
        // combo's table.
        for (const auto &[name, key] : combos)
            EXPECT_GE(d.findChild<TColumnComboBox *>(QString::fromLatin1(name))->selectByKey(QString::fromLatin1(key)), 0)
                << name;
        d.cmbKurikulum->setCurrentText(QStringLiteral("2012"));
        d.findChild<TDatePicker *>(QStringLiteral("edtTglLahir"))->setValue(QDate(2007, 8, 9));
        d.findChild<TDatePicker *>(QStringLiteral("edtTglLahirOrtu"))->setValue(QDate(1975, 10, 11));
        d.findChild<TDatePicker *>(QStringLiteral("edtTglMasuk"))->setValue(QDate(2026, 9, 1));
        d.btnUpdate->click();
    });
    // The click opens the editor modally; the script registered above runs while it is open.
    w.btnTambah->click();
    EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'\n').toStdString();
    // The columns are joined in a fixed order. The update time is reduced to a boolean, which
    // concat_ws prints as "t".
    const QString inserted =
        testdb::value(QStringLiteral(
            "select concat_ws('|', f_nim, f_nama, f_jurusan_id, f_progdi_id, f_kurikulum, f_angkatan, f_jalurmasuk,"
            " f_alamat, f_norumah, f_kodert, f_koderw, f_kodetempat, f_kodepos, f_teleponarea, f_notelepon, f_hp,"
            " f_golongandarah, f_anakke, f_jumlahadik, f_jumlahkakak, f_namaortu, f_namajalanortu, f_norumahortu,"
            " f_kodertortu, f_koderwortu, f_kodetempatortu, f_kodeposortu, f_statusortu, f_tgllahirortu,"
            " f_teleponareaortu, f_noteleponortu, f_jabatanortu, f_teleponareakantorortu, f_noteleponkantorortu,"
            " f_pekerjaanortu, f_penghasilanortu, f_pendidikanayah, f_pendidikanibu, f_kodesmu, f_jurusansmu,"
            " f_namasekolahasal, f_nilaisttb, f_jumlahsttb, f_thnsttb, f_kodettl, f_tgllahir, f_agama, f_jeniskelamin,"
            " f_batasstudi, f_komputer, f_username, f_tanggalupdate > now() - interval '1 hour', f_namakotalahir,"
            " f_tglmasuk, f_kelompokpembayaranmhs_id) from t_mahasiswa where f_nim = 'U912.26.09'"));
    // Each combo's key and each date in ISO form appear where their column stands; the payment
    // group's "2" is last.
    EXPECT_EQ(inserted.toStdString(), std::string("U912.26.09|GITA BARU|901|912|2012|2026|F|JL. TIGA|9|11|12|3471|07999|0133|555111|0899|B|4|2|3|"
                       "IBU GITA|JL. EMPAT|44|13|14|3273|07888|2|1975-10-11|012|7001|3|011|7002|4|5|6|7|3322001|TK|SMA X|"
                       "38|6|25|3374|2007-08-09|3|P|2030/2031|UJI|admin|t|DESA|2026-09-01|2"));
    // The list is not refilled by the editor.
    EXPECT_TRUE(w.Grid->IsEmptyList());
}

// Saving without changes touches only the audit columns. The grid row is refreshed in place, and
// the data module's connection is closed afterwards.
TEST_F(Register, AnUnchangedSaveChangesOnlyTheAuditColumnsAndWritesTheRowBack)
{
    TfrmMahasiswa w;
    choose(w, "901", "911", "2024");
    // Found by a search from another programme: the edit keeps the student's own.
    w.edtNIM->setText(QStringLiteral("U91"));
    // "U91" matches NIMs of both programmes, 911 and 912.
    w.btnBrowse->click();
    // 9001 has every column filled, while 9003 has mostly NULLs, so both full and empty values
    // must survive the save.
    for (int id : {9001, 9003}) {
        const QString nim = testdb::value(QStringLiteral("select f_nim from t_mahasiswa where f_mahasiswa_id = %1").arg(id));
        const QString before = rowWithoutAudit(id);
        const int row = findRow(w.Grid, 3, nim);
        w.Grid->setCurrentCell(3, row);
        ModalScripts modal;
        modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [&](TfrmEditMahasiswa &d) {
            EXPECT_TRUE(d.btnCetak->isEnabled());
            EXPECT_TRUE(d.cmbProgdi->isEnabled());
            EXPECT_FALSE(d.fotoMhs->isHidden());
            // Only 9001 has a stored photo.
            EXPECT_EQ(d.fotoMhs->hasPicture(), id == 9001);
            d.btnUpdate->click();
        });
        // Double-clicking a row opens the editor on that student.
        Q_EMIT w.Grid->dblClickRow(row);
        EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'\n').toStdString();
        EXPECT_EQ(rowWithoutAudit(id), before) << id;
        EXPECT_EQ(testdb::value(QStringLiteral("select f_username || '|' || f_komputer || '|' || "
                                               "(f_tanggalupdate > now() - interval '1 hour') from t_mahasiswa "
                                               "where f_mahasiswa_id = %1").arg(id)),
                  QStringLiteral("admin|UJI|true"));
        // Columns 10 and 11 show the new audit user and computer. Column 6 shows the student's own
        // programme, JALAN UJI for 9003, even though the list was chosen on 911.
        EXPECT_EQ(w.Grid->Cells(10, row), QStringLiteral("admin"));
        EXPECT_EQ(w.Grid->Cells(11, row), QStringLiteral("UJI"));
        EXPECT_EQ(w.Grid->Cells(6, row), id == 9001 ? QStringLiteral("GEDUNG UJI") : QStringLiteral("JALAN UJI"));
        // After the save the data module's connection is closed again.
        EXPECT_FALSE(DM->ZDBConn->Connected());
    }
    // A NULL date stays NULL.
    EXPECT_EQ(testdb::value(QStringLiteral("select coalesce(f_tgllahir::text, 'null') from t_mahasiswa where f_mahasiswa_id = 9003")),
              QStringLiteral("null"));
}

// 9007's religion code 'Z' is not in its table. The save stops with an error box, the row stays as
// it was, and the grid keeps the old name.
TEST_F(Register, ACodeMissingFromItsTableStopsTheSaveBeforeAnyStatement)
{
    TfrmMahasiswa w;
    choose(w, "901", "911", "2023");
    w.btnBrowse->click();
    ASSERT_EQ(column(w.Grid, 3), QStringList{"U911.23.01"});
    w.Grid->setCurrentCell(3, 1);
    const QString before = testdb::value(QStringLiteral("select to_jsonb(m)::text from t_mahasiswa m where f_mahasiswa_id = 9007"));
    ModalScripts modal;
    modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [](TfrmEditMahasiswa &d) {
        d.edtNama->setText(QStringLiteral("FAJAR BARU"));
        d.btnUpdate->click();
        // A result of 0 means the dialog was not accepted and stays open.
        EXPECT_EQ(d.result(), 0);
    });
    Q_EMIT w.Grid->dblClickRow(1);
    EXPECT_EQ(testDialogs().texts(), QStringList{"AGAMA BELUM DIPILIH"});
    EXPECT_EQ(testDialogs().shown.value(0).kind, QStringLiteral("error"));
    EXPECT_EQ(testdb::value(QStringLiteral("select to_jsonb(m)::text from t_mahasiswa m where f_mahasiswa_id = 9007")), before);
    EXPECT_EQ(w.Grid->Cells(4, 1), QStringLiteral("FAJAR"));
}

TEST_F(Register, APickedPhotoIsStoredAtOnceAndSurvivesBatal)
{
    testdb::exec(QStringLiteral("insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
                                " f_agama, f_jeniskelamin, f_golongandarah, f_jurusansmu, f_statusortu, f_jabatanortu,"
                                " f_pekerjaanortu, f_penghasilanortu, f_pendidikanayah, f_pendidikanibu, f_foto) values"
                                " (9010, 'U902.22.01', 'HADI', 902, 921, '2022', '1', 'L', 'O', 'IA', '1', '1', '1', '1',"
                                " '1', '1', lo_from_bytea(0, '\\x0a0b'))"));
    // The old oid is kept to show later that the object is removed once a new photo is stored.
    const QString oldOid = testdb::value(QStringLiteral("select f_foto from t_mahasiswa where f_mahasiswa_id = 9010"));
    const QByteArray picked = jpeg(Qt::red);
    // "pick" is one of the suite folders set up for the suite.
    const QString file = testdb::tempDir() + QStringLiteral("/pick/baru.jpg");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(picked);
    f.close();

    TfrmMahasiswa w;
    choose(w, "902", "921", "2022");
    w.btnBrowse->click();
    w.Grid->setCurrentCell(3, 1);
    ModalScripts modal;
    modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [&](TfrmEditMahasiswa &d) {
        // A cancelled picker stores nothing.
        testDialogs().fileAnswers.push_back(QString());
        // A double click on the photo box opens the file picker. An empty answer counts as
        // cancelled, so the stored oid does not change.
        Q_EMIT d.fotoMhs->doubleClicked();
        EXPECT_EQ(testdb::value(QStringLiteral("select f_foto from t_mahasiswa where f_mahasiswa_id = 9010")), oldOid);
        testDialogs().fileAnswers.push_back(file);
        Q_EMIT d.fotoMhs->doubleClicked();
        EXPECT_TRUE(d.fotoMhs->hasPicture());
        // The picker opens in the photo folder both times.
        EXPECT_EQ(testDialogs().fileFolders, (QStringList{PathFoto, PathFoto}));
        d.edtNama->setText(QStringLiteral("HADI DIUBAH"));
        // Batal drops the name change, but the photo stored at the pick stays.
        d.btnBatal->click();
    });
    Q_EMIT w.Grid->dblClickRow(1);
    EXPECT_EQ(boxes(), QStringList());
    // The name is still HADI while the photo holds the picked bytes, and the old large object is
    // gone.
    EXPECT_EQ(testdb::value(QStringLiteral("select f_nama || '|' || encode(lo_get(f_foto), 'hex') from t_mahasiswa "
                                           "where f_mahasiswa_id = 9010")),
              QStringLiteral("HADI|") + QString::fromLatin1(picked.toHex()));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from pg_largeobject_metadata where oid = %1").arg(oldOid)),
              QStringLiteral("0"));
    EXPECT_FALSE(DM->ZDBConn->Connected());
}

// Deleting the checked students removes their rows and photos. A student the database refuses to
// delete is named in a box, and the list is refilled either way.
TEST_F(Register, ADeleteTakesTheStudentsRowsAndARefusalIsNamedWithTheListRefilled)
{
    testdb::exec(QStringLiteral(
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan, f_foto) values"
        " (9020, 'U921.21.01', 'IWAN', 902, 921, '2021', lo_from_bytea(0, '\\x01')),"
        " (9021, 'U921.21.02', 'JONI', 902, 921, '2021', null),"
        " (9022, 'U921.21.03', 'KIKI', 902, 921, '2021', null);"
        // A table that keeps one student, so the database refuses his delete.
        "create table t_uji_tahan (f_mahasiswa_id integer references t_mahasiswa);"
        "insert into t_uji_tahan values (9021);"));
    // IWAN's photo oid is kept to show that the delete removes the large object too.
    const QString oid = testdb::value(QStringLiteral("select f_foto from t_mahasiswa where f_mahasiswa_id = 9020"));
    TfrmMahasiswa w;
    choose(w, "902", "921", "2021");
    w.btnBrowse->click();
    ASSERT_EQ(column(w.Grid, 3), QStringList({"U921.21.01", "U921.21.02", "U921.21.03"}));

    // Nothing checked: the question, no delete, the list refilled.
    testDialogs().confirmAnswers.push_back(true);
    // With nothing checked, the question is still asked and answered yes, but nothing is deleted.
    w.btnHapus->click();
    EXPECT_EQ(column(w.Grid, 3).size(), 3);

    // Rows 1 and 2 are IWAN and JONI; KIKI in row 3 stays unchecked.
    for (int row : {1, 2})
        w.Grid->SetCheckBoxState(TStudentList::ColCheck, row, true);
    testDialogs().confirmAnswers.push_back(true);
    w.btnHapus->click();
    // The first click's question is box 0, the second click's warning is box 1, and the refusal
    // naming JONI is box 2.
    EXPECT_TRUE(testDialogs().shown.value(1).text.startsWith(QStringLiteral("   PERHATIAN !!! \r\n - SEMUA DATA KRS")));
    ASSERT_EQ(testDialogs().shown.size(), 3) << testDialogs().texts().join(u'\n').toStdString();
    EXPECT_TRUE(testDialogs().shown[2].text.contains(QStringLiteral("U921.21.02 - JONI")))
        << testDialogs().shown[2].text.toStdString();
    // IWAN is gone, JONI is kept by the referencing table, and KIKI was never checked.
    EXPECT_EQ(column(w.Grid, 3), QStringList({"U921.21.02", "U921.21.03"}));
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from pg_largeobject_metadata where oid = %1").arg(oid)),
              QStringLiteral("0"));
    // The table is dropped so that later deletes are not refused by it.
    testdb::exec(QStringLiteral("drop table t_uji_tahan"));
}

// A student who paid is not deleted: the refusal names him once and what he paid, and his
// lines stay; one with only unpaid lines goes with them.
TEST_F(Register, ADeleteRefusesAStudentWhoPaidAndTakesOneWithOnlyUnpaidLines)
{
    // 9030 has one paid SPP line and one unpaid, while 9031 has only an unpaid line.
    testdb::exec(QStringLiteral(
        // One fee type of a name: the suite's other tests may have made SPP already.
        "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (903, 'SPP') on conflict do nothing;"
        "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan) values"
        " (9030, 'U921.19.01', 'LUNAS', 902, 921, '2019'), (9031, 'U921.19.02', 'BELUM', 902, 921, '2019');"
        "insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, f_thakad, f_statuslunas, f_tanggal,"
        "  f_lokasibayar, f_nomorbukti) select v.id, j.f_jeniskeuangan_id, 1500000, v.thakad, v.lunas, v.tanggal::date,"
        "  v.lokasi, case when v.lunas = 1 then 'LK-' || v.id end"
        "  from (values (9030, '2019/2020', 1, '2019-09-01', '1'), (9030, '2020/2021', 0, null, '9'),"
        "               (9031, '2019/2020', 0, null, '9')) v (id, thakad, lunas, tanggal, lokasi),"
        "       t_jeniskeuangan j where j.f_namajeniskeuangan = 'SPP';"));
    TfrmMahasiswa w;
    choose(w, "902", "921", "2019");
    w.btnBrowse->click();
    ASSERT_EQ(column(w.Grid, 3), QStringList({"U921.19.01", "U921.19.02"}));
    for (int row : {1, 2})
        w.Grid->SetCheckBoxState(TStudentList::ColCheck, row, true);
    testDialogs().confirmAnswers.push_back(true);
    w.btnHapus->click();
    // Two boxes appear: the confirmation question and the refusal.
    ASSERT_EQ(testDialogs().shown.size(), 2) << testDialogs().texts().join(u'\n').toStdString();
    EXPECT_EQ(testDialogs().shown[1].text, QStringLiteral("MAHASISWA BERIKUT TIDAK DAPAT DIHAPUS :\r\n"
                                                          "MAHASISWA U921.19.01 - LUNAS SUDAH MEMBAYAR SPP"));
    EXPECT_EQ(column(w.Grid, 3), QStringList({"U921.19.01"}));
    // Both of 9030's lines stay, and 9031's unpaid line went with him.
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(f_mahasiswa_id || ' ' || f_thakad || ' ' || f_statuslunas,"
                                           " ', ' order by f_thakad) from t_keuangan"
                                           " where f_mahasiswa_id in (9030, 9031)")),
              QStringLiteral("9030 2019/2020 1, 9030 2020/2021 0"));
}

// Each picker writes its code into the edit and the matching name into the label. Typing a code
// shows its name, and an unknown code shows none.
TEST_F(Register, PickersWriteTheirCodeAndNameIntoTheEditor)
{
    TfrmMahasiswa w;
    choose(w, "901", "911", "2024");
    ModalScripts modal;
    // The region dialog's script reads this by reference, so each case sets the text to search for
    // before its button is clicked.
    const char *search = "";
    modal.on<TfrmSearchWilayah>(QStringLiteral("TfrmSearchWilayah"), [&search](TfrmSearchWilayah &s) {
        s.edtSearch->setText(QString::fromLatin1(search));
        s.runSearch();
        // Enter on row 1 takes the first result of the search.
        enterOnRow(s.Grid, 1);
    });
    modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [&](TfrmEditMahasiswa &d) {
        struct Case {
            const char *button, *search, *edit, *text, *code, *name;
        } cases[] = {
            {"btnKotaLahir", "semarang", "edtKotaLahir", "txtKotaLahir", "3374", "SEMARANG"},
            {"SpeedButton1", "yogyakarta", "edtKotaTinggal", "txtKotaTinggal", "3471", "YOGYAKARTA"},
            {"btnSearch", "bandung", "edtKodetempatOrtu", "txtKodeTempatOrtu", "3273", "BANDUNG"},
        };
        for (const Case &c : cases) {
            search = c.search;
            d.findChild<QToolButton *>(QString::fromLatin1(c.button))->click();
            EXPECT_EQ(d.findChild<QLineEdit *>(QString::fromLatin1(c.edit))->text(), QString::fromLatin1(c.code)) << c.button;
            EXPECT_EQ(d.findChild<QLabel *>(QString::fromLatin1(c.text))->text(), QString::fromLatin1(c.name)) << c.button;
        }
        // This script is registered inside the editor's script, since the school search opens only
        // from the editor.
        modal.on<TfrmSearchSMU>(QStringLiteral("TfrmSearchSMU"), [](TfrmSearchSMU &s) {
            s.edtSearchSMU->setText(QStringLiteral("sma negeri 1 wiyatagiri"));
            s.btnSearch->click();
            enterOnRow(s.Grid, 1);
        });
        d.findChild<QToolButton *>(QStringLiteral("btnAsalSMU"))->click();
        EXPECT_EQ(d.findChild<QLineEdit *>(QStringLiteral("edtAsalSMU"))->text(), QStringLiteral("3322001"));
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("txtAsalSMU"))->text(), QStringLiteral("SMA NEGERI 1 WIYATAGIRI"));
        // Typing a code shows its name; an unknown code shows nothing.
        d.findChild<QLineEdit *>(QStringLiteral("edtKotaLahir"))->setText(QStringLiteral("3578"));
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("txtKotaLahir"))->text(), QStringLiteral("SURABAYA"));
        // A quote and a semicolon are looked up like any code and find nothing, so the label is
        // empty and no box appears.
        d.findChild<QLineEdit *>(QStringLiteral("edtKotaLahir"))->setText(QStringLiteral("'; x"));
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("txtKotaLahir"))->text(), QString());
        d.btnBatal->click();
    });
    w.btnTambah->click();
    // No box was shown during the whole edit.
    EXPECT_EQ(testDialogs().texts(), QStringList());
}

// The read-only view of a student shows the same values as the editor and offers no way to change
// them. Its texts are collected and then compared control by control against the editor opened on
// the same row.
TEST_F(Register, TheViewShowsWhatTheEditorShowsAndChangesNothing)
{
    TfrmBrowseMahasiswa browse;
    choose(browse, "901", "911", "2024");
    browse.btnBrowse->click();
    browse.Grid->setCurrentCell(3, 1);
    QMap<QString, QString> editorTexts;
    ModalScripts modal;
    modal.on<TfrmEditMahasiswaRead>(QStringLiteral("TfrmEditMahasiswaRead"), [&](TfrmEditMahasiswaRead &v) {
        // The pages are disabled, the save button is hidden, the view has no picker buttons, and
        // it has no HP edit.
        EXPECT_FALSE(v.PageControl1->isEnabled());
        EXPECT_TRUE(v.btnUpdate->isHidden());
        EXPECT_EQ(v.findChild<QToolButton *>(), nullptr);
        EXPECT_EQ(v.findChild<QLineEdit *>(QStringLiteral("edtHP")), nullptr);
        // The entry date is shown as long text in a line edit.
        EXPECT_EQ(v.findChild<QLineEdit *>(QStringLiteral("edtTglMasuk"))->text(), QStringLiteral("02 SEPTEMBER 2024"));
        EXPECT_EQ(v.cmbKurikulum->currentText(), QStringLiteral("2012"));
        EXPECT_TRUE(v.fotoMhs->hasPicture());
        // The view's photo box has no copy menu.
        EXPECT_EQ(v.fotoMhs->copyMenu(), nullptr);
        // Only named line edits count; names starting with "qt_" belong to Qt's own child widgets
        // and are left out.
        for (QLineEdit *e : v.findChildren<QLineEdit *>())
            if (!e->objectName().isEmpty() && !e->objectName().startsWith(QStringLiteral("qt_")))
                editorTexts[e->objectName()] = e->text();
        for (QLabel *l : v.findChildren<QLabel *>())
            if (l->objectName().startsWith(QStringLiteral("txt")))
                editorTexts[l->objectName()] = l->text();
        v.btnBatal->click();
    });
    Q_EMIT browse.Grid->dblClickRow(1);
    // These values come from 9001's seeded row, so the labels of the telephone fields are checked
    // against the right columns.
    EXPECT_EQ(editorTexts.value(QStringLiteral("edtNoTeleponRumahArea")), QStringLiteral("0131"));
    EXPECT_EQ(editorTexts.value(QStringLiteral("edtNoTeleponRumahOrtu")), QStringLiteral("7654321"));
    EXPECT_EQ(editorTexts.value(QStringLiteral("edtNoTeleponAreaKantorOrtu")), QStringLiteral("0132"));
    EXPECT_EQ(editorTexts.value(QStringLiteral("edtNoteleponKantorOrtu")), QStringLiteral("8765432"));
    EXPECT_EQ(editorTexts.value(QStringLiteral("txtKotaLahir")), QStringLiteral("SEMARANG"));
    EXPECT_EQ(editorTexts.value(QStringLiteral("edtBebanSKS")), QStringLiteral("110"));

    // The editor on the same student shows the same values.
    TfrmMahasiswa w;
    choose(w, "901", "911", "2024");
    w.btnBrowse->click();
    w.Grid->setCurrentCell(3, 1);
    // Registering again for the editor runs this script when the register opens its editor below.
    modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [&](TfrmEditMahasiswa &d) {
        for (auto it = editorTexts.cbegin(); it != editorTexts.cend(); ++it) {
            // The entry date is skipped because the view shows it as text while the editor uses a
            // date picker.
            if (it.key() == u"edtTglMasuk")
                continue;
            // A name that is not a line edit in the editor must be a label there.
            if (auto *e = d.findChild<QLineEdit *>(it.key()))
                EXPECT_EQ(e->text(), it.value()) << it.key().toStdString();
            else
                EXPECT_EQ(d.findChild<QLabel *>(it.key())->text(), it.value()) << it.key().toStdString();
        }
        d.btnBatal->click();
    });
    Q_EMIT w.Grid->dblClickRow(1);
}

TEST_F(Register, ThePrintsRenderAsPdf)
{
    TfrmMahasiswa w;
    choose(w, "901", "911", "2024");
    // The list is filled with photos before printing.
    w.cekFoto->setChecked(true);
    w.btnBrowse->click();
    EXPECT_TRUE(w.btnCetak->isEnabled());
    const QString list = testdb::tempDir() + QStringLiteral("/daftar.pdf");
    // Export writes the print to the given PDF file, whose text is then read back.
    w.PrintDaftarMahasiswa(SnapshotPrintJob::Output::Export, list);
    const QString listText = pdfText(list);
    EXPECT_TRUE(listText.contains(QStringLiteral("DAFTAR MAHASISWA"))) << listText.toStdString();
    EXPECT_TRUE(listText.contains(QStringLiteral("U1-SIPIL UJI"))) << listText.toStdString();
    EXPECT_TRUE(listText.contains(QStringLiteral("KA-GEDUNG UJI")));
    EXPECT_TRUE(listText.contains(QStringLiteral("U911.24.02 BUDI WIJAYA")));

    // The bank list covers every department of the intake and track.
    const QString bank = testdb::tempDir() + QStringLiteral("/bank.pdf");
    // The bank list is not limited to the chosen department, so EKA WIJAYA of 902 appears along
    // with the identity number seeded for him.
    w.PrintBankList(SnapshotPrintJob::Output::Export, bank);
    const QString bankText = pdfText(bank);
    EXPECT_TRUE(bankText.contains(QStringLiteral("VOVU (UJIAN TULIS)"))) << bankText.toStdString();
    EXPECT_TRUE(bankText.contains(QStringLiteral("EKA WIJAYA")));
    EXPECT_TRUE(bankText.contains(QStringLiteral("3374000000000009")));
    EXPECT_TRUE(bankText.contains(QStringLiteral("ANDI WIJAYA")));
    EXPECT_FALSE(bankText.contains(QStringLiteral("DEDI WIJAYA"))); // another track

    // Row 1 is U911.24.01, the fully filled student.
    w.Grid->setCurrentCell(3, 1);
    const QString bio = testdb::tempDir() + QStringLiteral("/biodata.pdf");
    ModalScripts modal;
    modal.on<TfrmEditMahasiswa>(QStringLiteral("TfrmEditMahasiswa"), [&](TfrmEditMahasiswa &d) {
        // The biodata is exported from inside the open editor, before Batal closes it.
        d.Print(SnapshotPrintJob::Output::Export, bio);
        d.btnBatal->click();
    });
    Q_EMIT w.Grid->dblClickRow(1);
    const QString bioText = pdfText(bio);
    EXPECT_TRUE(bioText.contains(QStringLiteral("BIODATA MAHASISWA"))) << bioText.toStdString();
    EXPECT_TRUE(bioText.contains(QStringLiteral("ANDI WIJAYA")));
    EXPECT_TRUE(bioText.contains(QStringLiteral("BAPAK ANDI")));
    // No box was shown by any of the three prints.
    EXPECT_EQ(testDialogs().texts(), QStringList());
}

} // namespace
