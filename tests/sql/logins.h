#pragma once
// The logins the schema's suites act as: the program's as an installation makes it
// (scripts/lib/pgcluster.sh, pg_program_role), a member of tarvelo_program, and the
// connector's.

#include <QString>

inline const QString kProgram = QStringLiteral("tarvelo_uji_program");
inline const QString kConnector = QStringLiteral("artajasa");
