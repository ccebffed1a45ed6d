#pragma once
// The bank windows' fixture: intake year 2025, the department of engineering with
// programmes 11 KONSTRUKSI SIPIL and 12 KONSTRUKSI GEDUNG, the fee types of a
// re-registration bill (17 the form), form prices 150,000 / 200,000 / 250,000 by the
// number of choices; no applicants, accounts or host-to-host rows at the
// start of each case. Files go to a program folder with its "export" folder.

#include "bank/unitExportTagihanMandiriDOV.h"
#include "database/loginstate.h"
#include "tests/support/programfolder.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"
#include "tests/support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

class BankWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_waktukuliah_id, f_jenjangstudi) values"
            "  (1, '01', 'TEKNIK SIPIL', 1, 'E') on conflict do nothing;"
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  ('R', 'KS', 'KS', 'KONSTRUKSI SIPIL'), ('R', 'KG', 'KG', 'KONSTRUKSI GEDUNG') on conflict do nothing;"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_kelompokstudi, f_jurusan_id, f_kodepmb)"
            "  values (11, 'KS', 'KONSTRUKSI SIPIL', 'R', 1, 'KS'), (12, 'KG', 'KONSTRUKSI GEDUNG', 'R', 1, 'KG')"
            "  on conflict do nothing;"
            "insert into t_jeniskeuangan (f_jeniskeuangan_id, f_namajeniskeuangan, f_keterangan) values"
            "  (1, 'SPP', 'Sumbangan Pembinaan Pendidikan'), (2, 'PANGKAL', 'Uang pangkal'), (3, 'BKKFM', ''),"
            "  (4, 'EMAIL', ''), (5, 'PAKAIAN', ''), (6, 'KTM', ''), (7, 'KOPMA', ''), (9, 'PRAKTEK', ''),"
            "  (10, 'BPKP', ''), (17, 'FORMULIR', '') on conflict do nothing;"));
    }

    void SetUp() override
    {
        root = useSuiteFolders({"cds"});
        resetSession({.user = QStringLiteral("admin"),
                      .computer = QStringLiteral("LOKET"),
                      .emptied = {QStringLiteral("t_keuanganmahasiswabaru"), QStringLiteral("t_mahasiswabaru"),
                                  QStringLiteral("t_tarifkeuanganmhs"), QStringLiteral("detil_pembayaran"),
                                  QStringLiteral("pembayaran"), QStringLiteral("detil_tagihan"),
                                  QStringLiteral("tagihan"), QStringLiteral("t_web_account_kerjasama"),
                                  QStringLiteral("t_web_account_vovu"), QStringLiteral("t_web_account_jsp"),
                                  QStringLiteral("t_utility")}});
        testdb::exec(QStringLiteral("insert into t_utility (f_angkatanpmb, f_tarifsatupilihan, f_tarifduapilihan, "
                                    "f_tariftigapilihan) values (2025, 150000, 200000, 250000)"));
    }

    // An accepted web-track applicant of 2025 on the track, with the status columns given
    // ("f_statuscadangan = 1, ..."), and his bill items (fee type, amount).
    static void applicant(int id, const char *track, const char *user, const char *name,
                          const QList<std::pair<int, int>> &items = {}, const char *status = nullptr)
    {
        testdb::exec(QStringLiteral("insert into t_mahasiswabaru (f_mahasiswabaru_id, f_angkatan, f_jalurmasuk, "
                                    "f_referensi, f_nomorkwitansi, f_nama, f_progditerima, f_statusikutujiantulis) "
                                    "values (%1, '2025', '%2', '%3', '%3', '%4', 11, 1)")
                         .arg(id)
                         .arg(QLatin1String(track), QLatin1String(user), QLatin1String(name)));
        if (status)
            testdb::exec(QStringLiteral("update t_mahasiswabaru set %1 where f_mahasiswabaru_id = %2")
                             .arg(QLatin1String(status))
                             .arg(id));
        for (const auto &[type, amount] : items)
            testdb::exec(QStringLiteral("insert into t_keuanganmahasiswabaru (f_mahasiswabaru_id, f_jeniskeuangan_id, "
                                        "f_nilaisaldo) values (%1, %2, %3)")
                             .arg(id)
                             .arg(type)
                             .arg(amount));
    }

    static void chooseYear(QComboBox *cmb, const QString &year = QStringLiteral("2025"))
    {
        cmb->setCurrentIndex(cmb->findText(year));
    }

    // The lines of a written file, each checked to end in CR LF.
    static QStringList fileLines(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = f.readAll();
        QStringList lines;
        for (const QByteArray &l : bytes.split('\n')) {
            if (l.isEmpty())
                continue;
            EXPECT_TRUE(l.endsWith('\r'));
            lines << QString::fromLatin1(l.chopped(1));
        }
        return lines;
    }

    // The DOV window's bill file, written as its third button writes it with the file window
    // answered: where it went.
    static QString exportDovFile(TfrmExportTagihanDOVMandiri &w)
    {
        ModalScripts modals;
        QString path;
        modals.on<TfrmExportTagihanDOVMandiri1>(QStringLiteral("TfrmExportTagihanDOVMandiri1"),
                                                [&](TfrmExportTagihanDOVMandiri1 &child) { path = child.ExportFile(); });
        w.btnThird->click();
        return path;
    }

    QString root;
    TempProgramFolder folder{{"export"}};
};
