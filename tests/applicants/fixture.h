#pragma once
// The applicant suite's fixture: the admission fixture (year 2031, no applicants) with
// three programmes of the institution that take applicants (KG and PM of engineering, AK
// of commerce) and the admission programmes of both groups. Applicants are added by the
// cases through applicant().

#include "tests/admission/fixture.h"
#include "tests/support/gui.h"

#include <QMap>

class Applicants : public Admission {
protected:
    static void SetUpTestSuite()
    {
        Admission::SetUpTestSuite();
        static bool done = false;
        if (done)
            return;
        done = true;
        testdb::exec(QStringLiteral(
            "insert into t_jurusan (f_jurusan_id, f_kodejurusan, f_namajurusan, f_jenjangstudi, f_lokasikampus_id,"
            "  f_waktukuliah_id, f_programpendidikan) values (931, 'J1', 'JURUSAN UJI', 'E', 1, 1, 'A');"
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            "  ('R', 'KG', 'KG', 'GEDUNG'), ('R', 'PM', 'PM', 'MESIN'), ('R', 'PL', 'PL', 'LISTRIK'),"
            "  ('T', 'AK', 'AK', 'AKUNTANSI'), ('T', 'AN', 'AN', 'ADM NIAGA');"
            "insert into t_progdi (f_progdi_id, f_kodeprogdi, f_namaprogdi, f_jurusan_id, f_kelompokstudi, f_kodepmb)"
            "  values (931, 'KG', 'GEDUNG UJI', 931, 'R', 'KG'), (932, 'PM', 'MESIN UJI', 931, 'R', 'PM'),"
            "         (933, 'AK', 'AKUNTANSI UJI', 931, 'T', 'AK');"));
    }

    // An applicant of 2031 with these columns (values as SQL literals' texts); the rest
    // takes the table's defaults. Returns his id.
    static int applicant(const QMap<QString, QString> &columns)
    {
        QMap<QString, QString> c = {{QStringLiteral("f_angkatan"), QStringLiteral("2031")},
                                    {QStringLiteral("f_kelompokstudi"), QStringLiteral("R")}};
        c.insert(columns);
        QStringList values;
        for (const QString &v : c)
            values << (v == QLatin1String("NULL") ? v : QStringLiteral("'") + v + QStringLiteral("'"));
        return testdb::value(QStringLiteral("insert into t_camaru (%1) values (%2) returning f_camaru_id")
                                 .arg(c.keys().join(u','), values.join(u',')))
            .toInt();
    }

    static QString camaruColumn(int id, const QString &expression)
    {
        return testdb::value(QStringLiteral("select %1 from t_camaru where f_camaru_id = %2").arg(expression).arg(id));
    }
};
