/*
 * Seeds the admission tables with fixed SQL through testdb::exec: the admission year, a second
 * registration location and up to three engineering programmes. Each function stands alone.
 */
#include "tests/support/admissionseed.h"

#include "tests/support/testdb.h"

#include <QStringList>

namespace admissionseed {

void year(int year)
{
    // The delete first keeps t_utility at one row, so year(2032) after year() leaves 2032.
    testdb::exec(QStringLiteral("delete from t_utility; insert into t_utility (f_angkatanpmb) values (%1)").arg(year));
}

void branchCampus()
{
    testdb::exec(QStringLiteral(
        "insert into k_lokasipendaftaran (f_kode, f_nama) values ('2', 'KAMPUS CABANG') on conflict do nothing"));
}

void engineeringProgrammes(int count)
{
    static const char *const programmes[] = {"(1, 'R', 'PM', 'PM', 'TEKNIK MESIN')",
                                             "(2, 'R', 'PL', 'PL', 'TEKNIK LISTRIK')",
                                             "(3, 'R', 'KG', 'KG', 'KONSTRUKSI GEDUNG')"};
    QStringList rows;
    // The cap of three keeps count within the list: count 2 inserts ids 1 and 2, and count 5
    // inserts all three.
    for (int i = 0; i < count && i < 3; ++i)
        rows << QLatin1String(programmes[i]);
    testdb::exec(QStringLiteral("insert into t_progdipmb (f_progdipmb_id, f_kelompokstudi, f_kodepmb, f_kodeprogdi, "
                                "f_namaprogdi) values ") +
                 rows.join(QStringLiteral(", ")));
}

} // namespace admissionseed
