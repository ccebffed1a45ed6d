// The rights dialogs refuse in the window what a column cannot take: a text longer than
// its column, naming the field, with the focus on it and before any statement is sent.

#include "app/admin/unitOtoritas.h"
#include "tests/support/columnrefusal.h"
#include "tests/support/session.h"

namespace {

class AdminColumns : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testdb::connectDataModule(); }
    void SetUp() override { resetSession({.user = QStringLiteral("admin"), .computer = QStringLiteral("UJI")}); }
};

} // namespace

// One row per field a dialog checks against its column.
TEST_F(AdminColumns, WhatAColumnCannotTakeIsRefusedInTheWindow)
{
    const auto menu = [] {
        return filled(std::make_unique<TfrmOtoritas1>(RecordKey{}, MenuRow{}),
                      {{"edtKodeMenu", "MN999"}, {"edtNamaMenu", "UJI"}});
    };
    const ColumnRefusal cases[] = {
        {"TfrmOtoritas1", menu, "edtKodeMenu", QString(21, u'M'), true,
         "KODE MENU TERLALU PANJANG (PALING BANYAK 20 KARAKTER)", "t_menu"},
        {"TfrmOtoritas1", menu, "edtNamaMenu", QString(101, u'M'), true,
         "NAMA MENU TERLALU PANJANG (PALING BANYAK 100 KARAKTER)", "t_menu"},
        {"TfrmGroupOtoritas", [] { return std::unique_ptr<QDialog>(std::make_unique<TfrmGroupOtoritas>()); },
         "edtGroup", QString(51, u'G'), false, "NAMA GROUP TERLALU PANJANG (PALING BANYAK 50 KARAKTER)", "t_otoritas"},
    };
    for (const ColumnRefusal &c : cases)
        expectRefusedInWindow(c);
}
