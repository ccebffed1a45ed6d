// Web registrations on the real database: the browse's photo files, filters, dates and
// snapshot, the delete that spares locked rows, the photo import from the upload folder,
// and the consolidation into the applicants under the web ids.

#include "admission/registration/unitCamaruWeb.h"
#include "platform/columncombo.h"
#include "platform/photobox.h"
#include "platform/stringgrid.h"
#include "tests/admissionweb/fixture.h"
#include "tests/spc/workstation.h"
#include "tests/support/files.h"
#include "tests/support/gui.h"
#include "tests/support/printto.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// The web front end's upload folder on the server (the tests' server is on this machine),
// which the server's user may read.
void makeUploadFolder()
{
    QDir().mkpath(QStringLiteral("/tmp/upload"));
    QFile::setPermissions(QStringLiteral("/tmp/upload"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                             QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                             QFileDevice::ExeGroup);
}

// Web registrations 1 to 4: ANDI WIJAYA (2031, active, with a photo), Bunga Lestari
// (2031, active, locked), CITRA AYU (2031, not active), DEDI (2030, active).
class WebRegistrations : public AdmissionWeb {
protected:
    void SetUp() override
    {
        AdmissionWeb::SetUp();
        photo = imageBytes(QSize(12, 16), Qt::blue, "JPG");
        testdb::exec(QStringLiteral(
            "insert into web_registrasi (id, f_tgldaftarweb, email, passcode, aktif, f_lock, f_angkatan, f_kelompokstudi,"
            "  f_nama, tgllahir, jurusan, f_foto) values"
            "  (1, '2031-03-02 09:00', 'andi@example.org', 'rahasia-andi', 'Y', '0', '2031', 'R', 'ANDI WIJAYA',"
            "   '2006-08-02', 'IA', lo_from_bytea(0, decode('%1', 'hex'))),"
            "  (2, '2031-03-02 10:00', 'bunga@example.org', 'rahasia-bunga', 'Y', '1', '2031', 'T', 'Bunga Lestari',"
            "   '2006-01-15', 'IS', null),"
            "  (3, '2031-03-03 08:00', 'citra@example.org', 'x', 'N', '0', '2031', 'R', 'CITRA AYU', null, '', null),"
            "  (4, '2031-03-04 08:00', 'dedi@example.org', 'x', 'Y', '0', '2030', 'R', 'DEDI', null, '', null);"
            // the web front end draws its ids from the applicants' sequence, which stands past them
            "call peran.majukanurutan()")
                         .arg(hex(photo)));
    }

    static void browse(TfrmCamaruWeb &w, int filter, const QString &name = QString(), const QDate &day = {})
    {
        w.cmbFilter->setCurrentIndex(filter);
        w.edtID->setText(name);
        if (day.isValid())
            w.edtTanggal->setDate(day);
        clickButton(&w, "btnBrowse");
    }

    QByteArray photo;
};

TEST_F(WebRegistrations, FiltersFindByDayAllOrNameAnywhereAnyCase)
{
    TfrmCamaruWeb w;
    const struct {
        int filter;
        QString name;
        QDate day;
        QStringList ids;
    } cases[] = {{TfrmCamaruWeb::PerTanggal, {}, QDate(2031, 3, 2), {"1", "2"}},
                 {TfrmCamaruWeb::Seluruhnya, {}, {}, {"1", "2", "3", "4"}},
                 {TfrmCamaruWeb::NamaCamaru, QStringLiteral("lest"), {}, {"2"}},
                 {TfrmCamaruWeb::NamaCamaru, QStringLiteral("a"), {}, {"1", "2", "3"}}};
    for (const auto &c : cases) {
        browse(w, c.filter, c.name, c.day);
        EXPECT_EQ(column(w.Grid, 1), c.ids) << c.filter << c.name.toStdString();
    }
    // Dates with the program's short months.
    EXPECT_EQ(gridRows(w.Grid, 3, 10).first(),
              QStringLiteral("02 Mar 2031|andi@example.org|02 Agust 2006|IPA|AKTIF|ANDI WIJAYA||0"));
}

// The accounts' passwords are never selected: the browse lists the same rows from a table
// whose password column goes by another name, and no column, cell or find shows one.
// Whichever filter is chosen, and whether its field shows, the buttons after it stay where
// they are: a click aimed at "&Browse" never opens "&Cari".
TEST_F(WebRegistrations, TheButtonsKeepTheirPlaceWhicheverFilterIsChosen)
{
    TfrmCamaruWeb w;
    w.resize(1200, 600);
    w.show();
    const auto places = [&w] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList at;
        for (const char *name : {"btnBrowse", "btnCari", "btnHapus", "btnCetak", "btnTutup"}) {
            const auto *b = child<QPushButton>(&w, name);
            at << QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(b->mapTo(&w, QPoint(0, 0)).x()).arg(b->width());
        }
        return at;
    };
    const QStringList first = places();
    const struct {
        int filter;
        const char *shown; // the field that shows, or none
    } cases[] = {{TfrmCamaruWeb::Seluruhnya, nullptr},
                 {TfrmCamaruWeb::NamaCamaru, "edtID"},
                 {TfrmCamaruWeb::PerTanggal, "edtTanggal"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        w.cmbFilter->setCurrentIndex(c.filter);
        EXPECT_EQ(places(), first);
        EXPECT_EQ(w.edtTanggal->isVisible(), qstrcmp(c.shown, "edtTanggal") == 0);
        EXPECT_EQ(w.edtID->isVisible(), qstrcmp(c.shown, "edtID") == 0);
    }
}

TEST_F(WebRegistrations, TheBrowseNeverSelectsThePasswords)
{
    testdb::exec(QStringLiteral("alter table web_registrasi rename column passcode to passcode_tersembunyi"));
    struct Restore {
        ~Restore()
        {
            testdb::exec(QStringLiteral("alter table web_registrasi rename column passcode_tersembunyi to passcode"));
        }
    } restore;
    TfrmCamaruWeb w;
    for (int filter : {TfrmCamaruWeb::PerTanggal, TfrmCamaruWeb::Seluruhnya, TfrmCamaruWeb::NamaCamaru}) {
        testDialogs().reset();
        browse(w, filter, QStringLiteral("a"), QDate(2031, 3, 2));
        EXPECT_TRUE(testDialogs().shown.isEmpty()) << testDialogs().texts().join(u'\n').toStdString();
        EXPECT_FALSE(column(w.Grid, 1).isEmpty()) << filter;
    }
    EXPECT_EQ(w.Grid->ColCount(), 11);
    for (int col = 0; col < w.Grid->ColCount(); ++col) {
        EXPECT_NE(w.Grid->Cells(col, 0), QStringLiteral("PASSWORD"));
        for (int row = 1; row < w.Grid->RowCount(); ++row)
            EXPECT_FALSE(w.Grid->Cells(col, row).startsWith(QStringLiteral("rahasia"))) << col << "," << row;
    }
    // A locked row is still told by its "LOCK" column: red, and spared by the delete.
    EXPECT_EQ(w.Grid->Cells(10, 0), QStringLiteral("LOCK"));
    EXPECT_EQ(w.Grid->CellColor(3, 2), QColor(Qt::red));
    EXPECT_NE(w.Grid->CellColor(3, 1), QColor(Qt::red));
}

// Each browse writes every listed registration's photo as the database holds it now, an
// empty file without one; selecting a row shows it.
TEST_F(WebRegistrations, BrowseWritesPhotoFiles)
{
    TfrmCamaruWeb w;
    browse(w, TfrmCamaruWeb::Seluruhnya);
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("1.jpg")), photo);
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("2.jpg")), QByteArray());
    w.Grid->setCurrentCell(3, 1);
    EXPECT_TRUE(w.fotoMhs->hasPicture());
    w.Grid->setCurrentCell(3, 2);
    EXPECT_FALSE(w.fotoMhs->hasPicture());

    const QByteArray other = imageBytes(QSize(20, 10), Qt::red, "JPG");
    testdb::exec(QStringLiteral("update web_registrasi set f_foto = lo_from_bytea(0, decode('%1', 'hex')) where id = 1")
                     .arg(hex(other)));
    browse(w, TfrmCamaruWeb::Seluruhnya);
    EXPECT_EQ(fileBytes(PathFoto + QStringLiteral("1.jpg")), other);
}

// The snapshot the print reads keeps the rows but never the account passwords.
TEST_F(WebRegistrations, SnapshotLeavesPasswordsOut)
{
    TfrmCamaruWeb w;
    browse(w, TfrmCamaruWeb::Seluruhnya);
    Dataset saved;
    saved.LoadFromFile(PathCds + QStringLiteral("daftarcamaruweb.cds"));
    EXPECT_EQ(saved.RecordCount(), 4);
    EXPECT_EQ(saved.fieldIndex(QStringLiteral("passcode")), -1);
    EXPECT_GE(saved.fieldIndex(QStringLiteral("f_nama")), 0);
    EXPECT_FALSE(fileBytes(PathCds + QStringLiteral("daftarcamaruweb.cds")).contains("rahasia"));
}

// "&Hapus" asks for each ticked unlocked row; a locked row stays even when ticked.
TEST_F(WebRegistrations, DeleteSparesLockedRowsAndAsksPerRow)
{
    TfrmCamaruWeb w;
    browse(w, TfrmCamaruWeb::Seluruhnya);
    for (int row = 1; row <= 4; ++row)
        w.Grid->SetCheckBoxState(2, row, row != 4);
    testDialogs().confirmAnswers = {false, true};
    clickButton(&w, "btnHapus");
    EXPECT_EQ(testDialogs().texts(), (QStringList{QStringLiteral("Anda Yakin Ingin Hapus Account ini ?"),
                                                  QStringLiteral("Anda Yakin Ingin Hapus Account ini ?")}));
    EXPECT_EQ(testdb::value(QStringLiteral("select string_agg(id::text, ',' order by id) from web_registrasi")),
              QStringLiteral("1,2,4"));
    EXPECT_EQ(column(w.Grid, 1), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(w.Grid->CellColor(3, 2), QColor(Qt::red));
}

// The import reads approved photos by bare file name from the upload folder only.
TEST_F(WebRegistrations, PhotoImportReadsOnlyTheUploadFolder)
{
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    makeUploadFolder();
    const QString name = QStringLiteral("web-%1.jpg").arg(stamp);
    const QString outside = testdb::tempDir() + QStringLiteral("/outside-%1.jpg").arg(stamp);
    const QByteArray uploaded = imageBytes(QSize(8, 8), Qt::green, "JPG");
    for (const QString &path : {QString(QStringLiteral("/tmp/upload/") + name), outside}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(uploaded);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ReadOther);
    }
    const struct {
        int id;
        QString path;
        const char *approved;
        bool imported;
    } cases[] = {{2, name, "Y", true},
                 {3, name, "N", false},
                 {4, QStringLiteral("../..") + outside, "Y", false},
                 {1, outside, "Y", false},
                 {5, QStringLiteral("."), "Y", false}};
    testdb::exec(QStringLiteral("insert into web_registrasi (id, f_angkatan) values (5, '2031')"));
    for (const auto &c : cases)
        testdb::exec(QStringLiteral("update web_registrasi set f_fotopath = '%1', f_fotoapproved = '%2', "
                                    "f_foto = null where id = %3")
                         .arg(c.path, QLatin1String(c.approved))
                         .arg(c.id));
    TfrmMigrasiDataPendaftaran m;
    clickButton(&m, "btnUpdateFoto");
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("DATA FOTO SUDAH DIUPDATE, SILAHKAN BROWSE ULANG")});
    for (const auto &c : cases)
        EXPECT_EQ(testdb::value(QStringLiteral("select coalesce(encode(lo_get(f_foto), 'hex'), '') from web_registrasi "
                                               "where id = %1")
                                    .arg(c.id)),
                  c.imported ? hex(uploaded) : QString())
            << c.path.toStdString();
    // A role that may not read server files, with the program's rights, imports through it
    // all the same.
    testdb::exec(QStringLiteral(
        "do $$ begin if not exists (select 1 from pg_roles where rolname = 'pmb_web_klien') then"
        "  create role pmb_web_klien nologin; end if; end $$;"
        "grant tarvelo_program to pmb_web_klien;"
        "update web_registrasi set f_foto = null;"
        "set role pmb_web_klien; select fn_importfotoregistrasi(); reset role;"));
    EXPECT_EQ(testdb::value(QStringLiteral("select encode(lo_get(f_foto), 'hex') from web_registrasi where id = 2")),
              hex(uploaded));
    QFile::remove(QStringLiteral("/tmp/upload/") + name);
    QFile::remove(outside);
}

// The upload reader gives the bytes of a regular picture of the folder within its cap
// (10 MB) only: a link to a file that is no picture, an empty file, a FIFO, a file above the
// cap and one that is no picture give nothing. Each read is asked on a connection of its own
// for five seconds at most: a read waiting on the FIFO for a writer is then ended by opening
// it for writing.
TEST_F(WebRegistrations, TheUploadReaderReadsOnlyARegularPictureWithinItsCap)
{
    makeUploadFolder();
    constexpr qint64 cap = 10 * 1024 * 1024;
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const QByteArray text("root:x:0:0:root:/root:/bin/bash\n");
    const QByteArray jpeg = imageBytes(QSize(8, 8), Qt::green, "JPG");
    const QByteArray atCap = jpeg + QByteArray(cap - jpeg.size(), '\0');
    QStringList made;
    const auto put = [&](const QString &path, const QByteArray &bytes, qint64 size = -1) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
        f.close();
        if (size >= 0) {
            ASSERT_TRUE(f.resize(size));
        }
        f.setPermissions(f.permissions() | QFileDevice::ReadOther);
        made << path;
    };
    const auto upload = [&](const char *name) { return QStringLiteral("/tmp/upload/%1-%2").arg(QLatin1String(name), stamp); };
    const struct {
        const char *name;
        QByteArray read; // the bytes the reader gives, none when it gives nothing
    } cases[] = {
        {"link-passwd.jpg", {}},
        {"empty.jpg", {}},
        {"fifo.jpg", {}},
        {"overcap.jpg", {}},
        {"text.jpg", {}},
        {"picture.jpg", jpeg},
        {"picture.png", imageBytes(QSize(8, 8), Qt::red, "PNG")},
        {"picture.bmp", imageBytes(QSize(4, 4), Qt::blue, "BMP")},
        {"picture.gif", QByteArray::fromHex("47494638396101000100000000002c00000000010001000002003b")},
        {"atcap.jpg", atCap},
    };
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/passwd"), upload("link-passwd.jpg")));
    made << upload("link-passwd.jpg");
    put(upload("empty.jpg"), {});
    ASSERT_EQ(mkfifo(upload("fifo.jpg").toLocal8Bit().constData(), 0644), 0);
    made << upload("fifo.jpg");
    put(upload("overcap.jpg"), jpeg, cap + 1);
    put(upload("text.jpg"), text);
    for (const auto &c : cases)
        if (!c.read.isEmpty())
            put(upload(c.name), c.read);
    for (const auto &c : cases) {
        const QString path = upload(c.name);
        Workstation reader;
        reader.send(QStringLiteral("select coalesce(length(b) || ' ' || md5(b), 'none') from fn_bacafotounggahan('%1') b")
                        .arg(QFileInfo(path).fileName()));
        const bool answered = reader.answersWithin(5);
        if (!answered) {
            const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
        EXPECT_TRUE(answered) << c.name << ": the read waited";
        const QString given = c.read.isEmpty() ? QStringLiteral("none")
                                               : QStringLiteral("%1 %2").arg(c.read.size()).arg(QString::fromLatin1(
                                                     QCryptographicHash::hash(c.read, QCryptographicHash::Md5).toHex()));
        EXPECT_EQ(reader.answer(), given) << c.name;
    }
    for (const QString &path : made)
        QFile::remove(path);
}

// An upload is imported once: further runs leave the stored photo and the large objects
// as they are; a new upload replaces the photo and its old large object goes.
TEST_F(WebRegistrations, APhotoIsImportedOnceAndANewUploadReplacesIt)
{
    makeUploadFolder();
    const QString path = QStringLiteral("/tmp/upload/once-%1.jpg").arg(QCoreApplication::applicationPid());
    const auto upload = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ReadOther);
    };
    const auto objects = [] { return testdb::value(QStringLiteral("select count(*) from pg_largeobject_metadata")).toInt(); };
    const auto stored = [] {
        return testdb::value(QStringLiteral("select encode(lo_get(f_foto), 'hex') from web_registrasi where id = 2"));
    };
    const QByteArray first = imageBytes(QSize(8, 8), Qt::green, "JPG");
    const QByteArray second = imageBytes(QSize(16, 12), Qt::red, "JPG");
    upload(first);
    testdb::exec(QStringLiteral("update web_registrasi set f_fotopath = '%1', f_fotoapproved = 'Y', f_foto = null "
                                "where id = 2")
                     .arg(QFileInfo(path).fileName()));
    const int before = objects();
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_importfotoregistrasi()")), QStringLiteral("1"));
    const QString oid = testdb::value(QStringLiteral("select f_foto from web_registrasi where id = 2"));
    EXPECT_EQ(objects(), before + 1);
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_importfotoregistrasi()")), QStringLiteral("0"));
    EXPECT_EQ(objects(), before + 1) << "a second run imports nothing again";
    EXPECT_EQ(testdb::value(QStringLiteral("select f_foto from web_registrasi where id = 2")), oid);
    EXPECT_EQ(stored(), hex(first));

    upload(second);
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_importfotoregistrasi()")), QStringLiteral("1"));
    EXPECT_EQ(stored(), hex(second));
    EXPECT_EQ(objects(), before + 1) << "the new photo takes the old one's place";
    EXPECT_EQ(testdb::value(QStringLiteral("select count(*) from pg_largeobject_metadata where oid = %1").arg(oid)),
              QStringLiteral("0"))
        << "the replaced photo is unlinked";
    EXPECT_EQ(testdb::value(QStringLiteral("select fn_importfotoregistrasi()")), QStringLiteral("0"));
    QFile::remove(path);
}

// The year's active registrations become applicants under their web ids, with their
// photos, once.
TEST_F(WebRegistrations, ConsolidationKeepsWebIds)
{
    TfrmMigrasiDataPendaftaran m;
    for (int run = 0; run < 2; ++run)
        clickButton(&m, "btnCopyData");
    EXPECT_EQ(testDialogs().texts(),
              (QStringList{QStringLiteral("IMPORTING DATA SELESAI\n2 PENDAFTAR WEB DICOPY KE DATA CALON MAHASISWA"),
                           QStringLiteral("IMPORTING DATA SELESAI\n0 PENDAFTAR WEB DICOPY KE DATA CALON MAHASISWA")}));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_camaru_id || '|' || f_nama || '|' || "
                                          "coalesce(encode(lo_get(f_foto), 'hex'), '') from t_camaru order by 1")),
              (QStringList{QStringLiteral("1|ANDI WIJAYA|") + hex(photo), QStringLiteral("2|Bunga Lestari|")}));
}

// A registration whose id the applicants' sequence never gave (the web front end wrote it
// itself) and one whose id a web-track applicant holds are not copied: the account names
// each by name and id, with why and what to do, in a warning, and the honest registrations
// beside them are copied all the same. A later run names them again and copies nothing twice.
TEST_F(WebRegistrations, ConsolidationCopiesTheHonestAndNamesEachItCannot)
{
    const QString taken = testdb::value(QStringLiteral(
        "insert into web_registrasi (f_angkatan, aktif, f_kelompokstudi, f_nama) values"
        "  ('2031', 'Y', 'R', 'Fitri Handayani') returning id"));
    testdb::exec(QStringLiteral(
        "insert into t_mahasiswabaru (f_mahasiswabaru_id, f_angkatan, f_referensi, f_nomorkwitansi, f_nama) values"
        "  (%1, '2031', 'gilang', 'gilang', 'GILANG RAMADHAN');"
        "insert into web_registrasi (id, f_angkatan, aktif, f_kelompokstudi, f_nama) values"
        "  (5000, '2031', 'Y', 'R', 'EKO PRASETYO')")
                     .arg(taken));
    const QString todo = QStringLiteral(". MINTA PENGELOLA PENDAFTARAN WEB MEMBUAT ULANG AKUN PENDAFTARANNYA, LALU COPY "
                                        "DATA LAGI");
    const QString named = QStringLiteral("- FITRI HANDAYANI (ID %1): ID SUDAH DIPAKAI PENDAFTAR GILANG RAMADHAN")
                              .arg(taken) +
                          todo + QStringLiteral("\n- EKO PRASETYO (ID 5000): ID BELUM DIBERIKAN OLEH URUTAN NOMOR PENDAFTAR") +
                          todo;
    TfrmMigrasiDataPendaftaran m;
    for (int run = 0; run < 2; ++run)
        clickButton(&m, "btnCopyData");
    ASSERT_EQ(testDialogs().shown.size(), 2);
    EXPECT_EQ(testDialogs().texts(),
              (QStringList{QStringLiteral("IMPORTING DATA SELESAI\n2 PENDAFTAR WEB DICOPY KE DATA CALON MAHASISWA\n"
                                          "2 PENDAFTAR WEB TIDAK DICOPY:\n") +
                               named,
                           QStringLiteral("IMPORTING DATA SELESAI\n0 PENDAFTAR WEB DICOPY KE DATA CALON MAHASISWA\n"
                                          "2 PENDAFTAR WEB TIDAK DICOPY:\n") +
                               named}));
    for (const ShownMessage &box : testDialogs().shown)
        EXPECT_EQ(box.caption, QStringLiteral("Warning"));
    EXPECT_EQ(testdb::rows(QStringLiteral("select f_camaru_id || '|' || f_nama from t_camaru order by 1")),
              (QStringList{QStringLiteral("1|ANDI WIJAYA"), QStringLiteral("2|Bunga Lestari")}));
}

// The detail shows every biodata column of the view, codes beside their texts, combos by
// their code and the two dates.
TEST_F(WebRegistrations, DetailShowsEveryBiodataColumn)
{
    testdb::exec(QStringLiteral(
        "update web_registrasi set f_jalurmasuk = (select max(f_kode) from k_jalurmasuk), f_kodettl = '3374',"
        "  f_namakotalahir = 'KARSAPURA KOTA', f_agama = (select max(f_kode) from k_agama),"
        "  f_jeniskelamin = (select max(f_kode) from k_jeniskelamin),"
        "  f_golongandarah = (select max(f_kode) from k_golongandarah), f_alamat = 'JL. WIYATA RAYA', f_kodert = '003',"
        "  f_koderw = '007', f_kodepos = '07241', f_norumah = '12A', f_teleponarea = '010', f_telepon = '8311',"
        "  f_hp = '0812', f_kodetempat = '3322', f_namasekolahasal = 'SMAN 1', f_kodesmu = '3374001',"
        "  jurusan = (select max(f_kode) from k_jurusansmu), f_nilaisttb = 8.25, f_jumlahsttb = 49,"
        "  f_thnsttb = '2030', f_jumlahun = 38, f_nilaiun = 7.65, f_alamatktp = 'JL. KTP', f_kodertktp = '001',"
        "  f_koderwktp = '002', f_kodeposktp = '50111', f_norumahktp = '9', f_teleponareaktp = '021',"
        "  f_noteleponktp = '7777', f_kodetempatktp = '3171', f_anakke = 2, f_jumlahkakak = 1, f_jumlahadik = 3,"
        "  f_namaortu = 'BAPAK', f_statusortu = (select max(f_kode) from k_statusortu), f_namajalanortu = 'JL. ORTU',"
        "  f_norumahortu = '5', f_kodertortu = '004', f_koderwortu = '005', f_kodeposortu = '50222',"
        "  f_kodetempatortu = '3471', f_tgllahirortu = '1970-05-06',"
        "  f_pekerjaanortu = (select max(f_kode) from k_pekerjaanortu),"
        "  f_penghasilanortu = (select max(f_kode) from k_penghasilan),"
        "  f_jabatanortu = (select max(f_kode) from k_jabatanortu),"
        "  f_pendidikanayah = (select max(f_kode) from k_pendidikanortu),"
        "  f_pendidikanibu = (select min(f_kode) from k_pendidikanortu), f_teleponareakantorortu = '0274',"
        "  f_noteleponkantorortu = '5555', f_teleponareaortu = '031', f_noteleponortu = '6666' where id = 1"));
    TfrmCamaruWeb1 d(QStringLiteral("1"));
    const auto shown = [&d](const QString &column) {
        QWidget *w = d.fieldOf(column);
        if (auto *cmb = qobject_cast<TColumnComboBox *>(w))
            return cmb->selectedText(0);
        if (auto *date = qobject_cast<QDateEdit *>(w))
            return date->date().toString(Qt::ISODate);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        return QStringLiteral("(not shown)");
    };
    const QStringList columns = testdb::rows(QStringLiteral(
        "select column_name from information_schema.columns where table_name = 'v_web_registrasi'"
        "  and column_name <> 'id' order by ordinal_position"));
    ASSERT_EQ(columns.size(), 61);
    for (const QString &column : columns) {
        const QString stored = testdb::value(
            QStringLiteral("select coalesce(%1::text, '') from v_web_registrasi where id = 1").arg(column));
        EXPECT_FALSE(stored.isEmpty()) << column.toStdString();
        EXPECT_EQ(shown(column), stored) << column.toStdString();
    }
    // The texts beside the codes are the code tables' names.
    EXPECT_EQ(shown(QStringLiteral("fn_kodettl")) + u'|' + shown(QStringLiteral("fn_kodetempat")) + u'|' +
                  shown(QStringLiteral("fn_kodetempatktp")) + u'|' + shown(QStringLiteral("fn_kodetempatortu")),
              QStringLiteral("SEMARANG|UNGARAN|JAKARTA SELATAN|YOGYAKARTA"));
    EXPECT_EQ(shown(QStringLiteral("fn_kodesmu")), QStringLiteral("SMA NEGERI 1 KARSAPURA - KOTA SEMARANG"));
}

// The detail shows the photo file's size in bytes and pixels and the applicant's photo of
// the same id; "Ganti Foto" opens in the photo folder, stores a readable JPEG and refuses
// anything else.
TEST_F(WebRegistrations, DetailShowsSizesAndChangesTheApplicantPhoto)
{
    TfrmCamaruWeb w;
    browse(w, TfrmCamaruWeb::Seluruhnya);
    TfrmMigrasiDataPendaftaran m;
    clickButton(&m, "btnCopyData");
    // The detail's own connection uses the connection profile.
    DbHost = testdb::host();
    DbPort = QString::number(testdb::port());
    DbName = testdb::database();
    DbUser = testdb::user();
    DbPassword = testdb::password();
    TfrmCamaruWeb1 d(QStringLiteral("1"));
    EXPECT_EQ(d.edtNama->text(), QStringLiteral("ANDI WIJAYA"));
    EXPECT_EQ(d.lblUkuran->text(), QString::number(photo.size()));
    EXPECT_EQ(d.lblTinggi->text() + u'x' + d.lblLebar->text(), QStringLiteral("16x12"));
    EXPECT_EQ(d.fotocamaru->bytes(), photo);

    const QString folder = testdb::tempDir();
    const QByteArray jpeg = imageBytes(QSize(30, 40), Qt::yellow, "JPG");
    const struct {
        QString file;
        QByteArray bytes;
        QByteArray stored;
        int messages;
    } cases[] = {{folder + QStringLiteral("/bukan.jpg"), imageBytes(QSize(5, 5), Qt::red, "PNG"), photo, 1},
                 {folder + QStringLiteral("/baru.jpg"), jpeg, jpeg, 0}};
    for (const auto &c : cases) {
        QFile f(c.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        testDialogs().reset();
        testDialogs().fileAnswers = {c.file};
        clickButton(&d, "btnGantiFoto");
        EXPECT_EQ(testdb::value(QStringLiteral("select encode(lo_get(f_foto), 'hex') from t_camaru where f_camaru_id = 1")),
                  hex(c.stored));
        EXPECT_EQ(testDialogs().shown.size(), 1 + c.messages) << c.file.toStdString();
        // The picture dialog opens in the photo folder, as the student register's does.
        EXPECT_EQ(testDialogs().fileFolders, QStringList{PathFoto});
    }
}

} // namespace
