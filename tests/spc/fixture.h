/*
 * Shared gtest fixture that seeds a database once per suite with fee types, an active period, a
 * department, two programmes and four students, then resets the session and empties the listed
 * tables before each test. Tests insert unpaid bill lines with line(), run the billing function
 * for one programme with billRun(), and check the results through value() or by reading generated
 * files against fixture files.
 */
#pragma once
// Department 961 (semester-based) with programmes 961 and 962, and four students:
// 9611 "ANI; PUTRI" (2023), 9612 BAYU (2024) and 9613 CITRA (2025) of programme 961,
// 9614 DEDI (2025) of programme 962. The active period is 2025/2026, semester 1; the
// billing number of a student's bill of that period is 20251 and his id in five digits.

#include "database/loginstate.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SpcTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The connection must exist before exec() seeds data; every insert ignores conflicts or
        // upserts, so reseeding an existing database does not fail.
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan) values (1, 'SPP'), (2, 'PANGKAL'),"
            "  (3, 'BKKFM'), (4, 'EMAIL'), (5, 'PAKAIAN'), (6, 'KTM'), (7, 'KOPMA'), (9, 'PRAKTEK'), (10, 'BPKP'),"
            "  (11, 'DENDA'), (12, 'WISUDA') on conflict do nothing;"
            "insert into t_periodeaktif (f_programpendidikan, f_thakad, f_semester) values ('A', '2025/2026', 1)"
            "  on conflict (f_programpendidikan) do update set f_thakad = excluded.f_thakad, f_semester = 1;"
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_programpendidikan) values"
            "  (961, 'SJ', 'SPC JURUSAN', 'A') on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id) values"
            "  (961, 'S1', 'PROG SPC', 961), (962, 'S2', 'PROG LAIN', 961) on conflict do nothing;"
            "insert into t_mahasiswa (f_mahasiswa_id, f_nim, f_nama, f_jurusan_id, f_progdi_id, f_angkatan,"
            "  f_programpendidikan, f_jalurmasuk, f_alamat) values"
            "  (9611, 'SPC.01', 'ANI; PUTRI', 961, 961, '2023', 'A', 'A', 'JL. A; NO 1'),"
            "  (9612, 'SPC.02', 'BAYU', 961, 961, '2024', 'A', 'A', ''),"
            "  (9613, 'SPC.03', 'CITRA', 961, 961, '2025', 'A', 'A', ''),"
            "  (9614, 'SPC.04', 'DEDI', 961, 962, '2025', 'A', 'A', '') on conflict do nothing"));
    }
    void SetUp() override
    {
        // The session's period matches the active period seeded above. Emptying these tables gives
        // each test no bills, histories or import/export rows, while the suite's master data stays
        // in place.
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("UJI"),
                      .yearA = QStringLiteral("2025/2026"),
                      .semesterA = 1,
                      .emptied = {"t_spc_bni_import", "t_spc_bni_export", "t_bataspembayaranregistrasi",
                                  "t_bankmandiri_import_csv_herregistrasi", "t_keuangan", "t_mahasiswahistori"}});
    }
    // An unpaid bill line of the active period.
    static void line(int student, int fee, qint64 amount, int semester = 1)
    {
        // Year and f_perkuliahan are fixed to the active period; only the semester varies. For
        // example, line(9611, 1, 500000) gives ANI a 500000 SPP line for 2025/2026 semester 1.
        testdb::exec(QStringLiteral("insert into t_keuangan (f_mahasiswa_id, f_jeniskeuangan_id, f_nilaisaldo, "
                                    "f_thakad, f_semester, f_perkuliahan) values (%1, %2, %3, '2025/2026', %4, 1)")
                         .arg(student)
                         .arg(fee)
                         .arg(amount)
                         .arg(semester));
    }
    static void billRun(int progdi)
    {
        // Always bills department 961 for 2025/2026 semester 1; only the programme varies, so
        // billRun(962) touches DEDI alone.
        testdb::exec(QStringLiteral("select fn_spc_tagihan(961, %1, '2025/2026', 1::smallint, 1::smallint)").arg(progdi));
    }
    static QString value(const QString &sql) { return testdb::value(sql); }
    // SPC_FIXTURES is a string-literal macro, so fixture("a.csv") yields SPC_FIXTURES followed by
    // "/a.csv".
    static QString fixture(const char *name) { return QStringLiteral(SPC_FIXTURES "/") + QLatin1String(name); }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        // An unreadable file yields "<missing>" rather than empty bytes, so a comparison with an
        // expected empty file still fails.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};
