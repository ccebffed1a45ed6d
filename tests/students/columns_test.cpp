// The register's dialogs refuse in the window what a column cannot take: a text longer
// than its column, naming the field, with the focus on it (on its page) and before any
// statement is sent.

#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "selectors/filterbar.h"
#include "students/unitEditMahasiswa.h"
#include "students/unitMahasiswa.h"
#include "students/unitPengumuman.h"
#include "tests/support/columnrefusal.h"
#include "tests/support/programfolder.h"
#include "tests/support/session.h"

#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class StudentColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testdb::connectDataModule();
        useSuiteFolders({"cds", "foto"});
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id) values (901, 'U1', 'SIPIL UJI', 'E', 1, 1);"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id, f_bebansks) values"
            "  (911, 'KA', 'GEDUNG UJI', 901, 110);"));
    }
    void SetUp() override { resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("UJI")}); }
};

} // namespace

TEST_F(StudentColumns, WhatAColumnCannotTakeIsRefusedInTheWindow)
{
    TfrmMahasiswa list;
    list.cmbJurusan->selectByKey(QStringLiteral("901"));
    list.filterBar->refillProgdi();
    list.cmbProgdi->selectByKey(QStringLiteral("911"));
    list.cmbAngkatan->setCurrentText(QStringLiteral("2026"));

    const ColumnRefusal cases[] = {
        {"TfrmPengumuman1", [] { return std::unique_ptr<QDialog>(std::make_unique<TfrmPengumuman1>(RecordKey{})); },
         "edtIsi", QString(255, u'I'), true, "ISI TERLALU PANJANG (PALING BANYAK 254 KARAKTER)", "t_pengumumanmhs"},
        // A field of the family page, refused while the personal page is in front.
        {"TfrmEditMahasiswa",
         [&list] {
             EditMode = 0;
             return filled(std::make_unique<TfrmEditMahasiswa>(&list), {{"edtNIM", "U911.26.01"}, {"edtNama", "GITA"}});
         },
         "edtNamaOrtu", QString(51, u'O'), true, "NAMA ORTU TERLALU PANJANG (PALING BANYAK 50 KARAKTER)",
         "t_mahasiswa"},
    };
    for (const ColumnRefusal &c : cases) {
        expectRefusedInWindow(c, [](QDialog &d) -> QAbstractButton * {
            if (auto *record = qobject_cast<TRecordDialog *>(&d))
                return record->btnSimpan();
            auto *editor = qobject_cast<TfrmEditMahasiswa *>(&d);
            // The family page is out of view when the save is pressed.
            editor->showPage(0);
            return editor->btnUpdate;
        });
    }
}
