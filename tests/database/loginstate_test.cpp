/*
 * Checks that assigning to the login-state globals keeps at most as many characters as each holds:
 * a 26-character login name reads back as its first 20, and a longer host as 15.
 */
#include "database/loginstate.h"

#include <gtest/gtest.h>

TEST(LoginState, ShortTextsAreCutToTheirCapacityWhenStored)
{
    LoginUserName = QStringLiteral("a_login_name_of_twenty_six");
    EXPECT_EQ(LoginUserName.str(), QStringLiteral("a_login_name_of_twen"));
    ActiveThakadA = QStringLiteral("2024/2025 ");
    EXPECT_EQ(ActiveThakadA.str(), QStringLiteral("2024/2025"));
    DbHost = QStringLiteral("database.server.example");
    EXPECT_EQ(DbHost.str().size(), 15);
    DbPort = QStringLiteral("5432");
    EXPECT_EQ(DbPort.str(), QStringLiteral("5432"));
    // The stored, cut value is what joins onto other text.
    EXPECT_EQ(QStringLiteral("user ") + LoginUserName, QStringLiteral("user a_login_name_of_twen"));
}
