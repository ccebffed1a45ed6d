// The grade browsers: the student search within the department, the period picker with
// the marks and IPS of a period, and the cumulative grades with the stored IPK.

#include "tests/transcripts/fixture.h"

#include "grades/unitNilaiMahasiswa.h"
#include "grades/unitNilaiMahasiswaTranskrip.h"
#include "platform/columncombo.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

using GradeBrowse = Transcripts;

// Emitting the department's chosen signal acts as the user's pick before the programme is
// selected; intake 2020 is the one N01 to N04 share, while EKA's is 2021.
void chooseDepartment(TStudentGradeList &w, const char *jurusan = "901", const char *progdi = "911")
{
    Q_EMIT w.cmbJurusan->chosen(w.cmbJurusan->selectByKey(QString::fromLatin1(jurusan)));
    w.cmbProgdi->selectByKey(QString::fromLatin1(progdi));
    w.cmbAngkatan->setCurrentText(QStringLiteral("2020"));
}

TEST_F(GradeBrowse, TheSearchFindsANimPrefixAsTypedOrANameInCapitalsWithinTheDepartment)
{
    testdb::exec("update t_mahasiswa set f_ipk = 3.25 where f_mahasiswa_id = 9501;"
                 "insert into t_mahasiswahistori (f_mahasiswa_id, f_thakad, f_semester, f_statusaktif) values"
                 "  (9502, '2024/2025', 1, 'C'), (9502, '2024/2025', 2, 'C')");
    TfrmNilaiMahasiswa w;
    w.show();
    chooseDepartment(w);
    const struct {
        const char *search;
        QStringList nims;
    } cases[] = {
        {"N0", {"N01", "N02", "N03", "N04", "N05"}}, // every programme and intake of 901, not BAKTI
        {"n0", {}},                                  // a NIM prefix keeps its case
        {"ak", {"N03"}},                             // CAKRA, not BAKTI of 902
        {"  ", {"N01", "N02", "N03", "N04"}},        // blank: programme 911, intake 2020
    };
    for (const auto &c : cases) {
        w.edtNIM->setText(QString::fromLatin1(c.search));
        // Programme and intake are enabled only while the search is blank, so a typed search spans
        // the whole department, as "N0" finding EKA of 912 shows.
        EXPECT_EQ(w.cmbProgdi->isEnabled(), QString::fromLatin1(c.search).trimmed().isEmpty()) << c.search;
        EXPECT_EQ(w.cmbAngkatan->isEnabled(), w.cmbProgdi->isEnabled()) << c.search;
        clickButton(&w, "btnBrowse");
        EXPECT_EQ(column(w.Grid, 2), c.nims) << c.search;
    }
    // ANI's row carries the IPK of 3.25 written above.
    EXPECT_EQ(gridRows(w.Grid, 1, 9).first(), "9501|N01|ANI|SIPIL UJI|GEDUNG UJI|2020|AKTIF|3.25|0");
    // Row 2 is BUDI, whose column 9 reads 2 after the two history rows of status C inserted above.
    EXPECT_EQ(w.Grid->Cells(9, 2), "2");
    EXPECT_TRUE(QFile::exists(PathCds + QStringLiteral("daftarmahasiswa.cds")));

    // Another programme empties the list.
    Q_EMIT w.cmbProgdi->chosen(w.cmbProgdi->selectByKey(QStringLiteral("912")));
    EXPECT_TRUE(w.Grid->IsEmptyList());
    doubleClickRow(w.Grid, 1); // the empty list opens nothing (an opened window fails the test)
}

TEST_F(GradeBrowse, ThePickerShowsTheMarksAndIpsOfOnePeriodAfterAnother)
{
    testdb::exec("update t_krs set f_tugas = 80, f_uts = 70, f_uas = 90 where f_mahasiswa_id = 9501;"
                 "update t_mahasiswahistori set f_ips = 3.5 where f_mahasiswa_id = 9501");
    TfrmNilaiMahasiswa w;
    w.show();
    chooseDepartment(w);
    clickButton(&w, "btnBrowse");

    QStringList years, semesters, marks, ips;
    ModalScripts scripts;
    scripts.on<TfrmNilaiMahasiswa1>(QStringLiteral("TfrmNilaiMahasiswa1"), [&](TfrmNilaiMahasiswa1 &p) {
        for (int i = 0; i < p.cmbThakad->count(); ++i)
            years << p.cmbThakad->itemText(i);
        for (int i = 0; i < p.cmbSemester->count(); ++i)
            semesters << p.cmbSemester->itemText(i);
        // The picker opens on 2025/2026, the period of the marks fixture's class.
        EXPECT_EQ(p.cmbThakad->currentText(), "2025/2026");
        p.BitBtn1->click();
        p.cmbThakad->setCurrentText(QStringLiteral("2024/2025"));
        p.BitBtn1->click();
    });
    scripts.on<TfrmHistoriNilai>(QStringLiteral("TfrmHistoriNilai"), [&](TfrmHistoriNilai &h) {
        marks << gridRows(h.Grid, 1, 7);
        ips << h.txtIPS->text();
    });
    doubleClickRow(w.Grid, 1);
    EXPECT_EQ(years.first(), "2020/2021");
    // The years run from the intake 2020 to the academic year that starts in the current calendar
    // year, e.g. 2025/2026 when run in 2025, so the expectation is computed from today's date.
    EXPECT_EQ(years.last(), QStringLiteral("%1/%2").arg(QDate::currentDate().year()).arg(QDate::currentDate().year() + 1));
    EXPECT_EQ(semesters, QStringList({"Semester Ganjil", "Semester Genap"}));
    // Both clicks open the marks window, as the two IPS values show, but appending a QStringList
    // adds each grid row, so the empty 2024/2025 grid adds none.
    ASSERT_EQ(marks.size(), 1); // 2024/2025 has no registration
    EXPECT_TRUE(marks.first().startsWith(QLatin1String("U101|ALJABAR|80|70|90|"))) << marks.first().toStdString();
    // The first window shows the 3.5 written above; the second shows 0.
    EXPECT_EQ(ips, QStringList({"3.5", "0"}));
}

TEST_F(GradeBrowse, AnIntakeAfterTheServersYearLeavesNoPeriodToShow)
{
    // An intake of 2999 lies after the current year, so the picker lists no year at all.
    TfrmNilaiMahasiswa1 picker(QStringLiteral("9501"), 2999, QStringLiteral("A"));
    EXPECT_EQ(picker.cmbThakad->count(), 0);
    ModalScripts scripts; // any window opened fails the test
    picker.BitBtn1->click();
}

TEST_F(GradeBrowse, TheCumulativeGradesAreTheTranscriptRowsWithTheStoredIpk)
{
    testdb::exec("update t_mahasiswa set f_ipk = 2.86 where f_mahasiswa_id = 9501");
    TfrmNilaiMahasiswaTranskrip w;
    w.show();
    chooseDepartment(w);
    // "AN" is a prefix of no NIM, so ANI is found by her name.
    w.edtNIM->setText(QStringLiteral("AN"));
    clickButton(&w, "btnBrowse");
    ASSERT_EQ(column(w.Grid, 3), QStringList({"ANI"}));
    QStringList rows;
    QString ipk;
    ModalScripts scripts;
    scripts.on<TfrmNilaiMahasiswaTranskrip1>(QStringLiteral("TfrmNilaiMahasiswaTranskrip1"),
                                             [&](TfrmNilaiMahasiswaTranskrip1 &d) {
                                                 rows = gridRows(d.Grid, 1, 6);
                                                 ipk = d.txtIPS->text();
                                             });
    doubleClickRow(w.Grid, 1);
    // The rows follow the fixture's transcript order, with semester 1 and 2 shown as Ganjil and
    // Genap.
    EXPECT_EQ(rows, QStringList({"U101|ALJABAR|2024/2025|Ganjil|Reguler|C", "U201|CITRA|2020/2021|Ganjil|Reguler|B",
                                 "U102|BAHASA|2024/2025|Genap|Reguler|A"}));
    // The IPK shown is the stored f_ipk of 2.86, read as written above.
    EXPECT_EQ(ipk, "2.86");
}

} // namespace
