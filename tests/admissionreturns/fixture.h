#pragma once
// The form-return suite's fixture: the admission fixture (year 2031, fine 50,000, no
// sales or applicants) with no web registrations, the engineering group's admission
// programmes, and scanned lines built from the layouts in the database.

#include "tests/admission/fixture.h"

#include <QFile>
#include <QMap>

class Returns : public Admission {
protected:
    void SetUp() override
    {
        Admission::SetUp();
        testdb::exec(QStringLiteral(
            "delete from t_camaru_web;"
            "insert into t_progdipmb (f_kelompokstudi, f_kodepmb, f_kodeprogdi, f_namaprogdi) values"
            " ('R', 'PM', 'PM', 'TEKNIK MESIN'), ('R', 'PL', 'PL', 'TEKNIK LISTRIK'), ('R', 'KG', 'KG', 'GEDUNG')"
            " on conflict do nothing;"));
    }

    // A sale of the engineering group in 2031; deadline in days from today, or none.
    static void sell(const QString &nomor, std::optional<int> deadline, int denda = 0)
    {
        testdb::exec(QStringLiteral("insert into t_penjualanformulir (f_angkatan, f_kelompokstudi, f_nomorkwitansi, "
                                    "f_tglpengembalian, f_hargaformulir, f_denda) values ('2031', 'R', '%1', %2, "
                                    "150000, %3)")
                         .arg(nomor, deadline ? QStringLiteral("current_date + %1").arg(*deadline)
                                              : QStringLiteral("null"))
                         .arg(denda));
    }

    static void applicant(const QString &nomor, const QString &nama = QStringLiteral("LAMA"))
    {
        testdb::exec(QStringLiteral("insert into t_camaru (f_angkatan, f_kelompokstudi, f_nomorkwitansi, f_nama) "
                                    "values ('2031', 'R', '%1', '%2')")
                         .arg(nomor, nama));
    }

    // A scanned line of a layout ("daftar", "jsp", "lama"): each field padded to its
    // width, in the layout's order.
    static QString scanLine(const QString &layout, const QMap<QString, QString> &values)
    {
        QString line;
        for (const QString &row : testdb::rows(
                 QStringLiteral("select f_field || '|' || f_panjang from t_formatscan where f_jenis = '%1' order by "
                                "f_posisi")
                     .arg(layout))) {
            const QStringList parts = row.split(QLatin1Char('|'));
            line += values.value(parts[0]).leftJustified(parts[1].toInt(), QLatin1Char(' '), true);
        }
        return line;
    }

    // A complete line for a receipt of the engineering group.
    static QString validLine(const QString &layout, const QString &nomor, const QString &nama)
    {
        return scanLine(layout, {{QStringLiteral("nomorkwitansi"), nomor},
                                 {QStringLiteral("kelompokstudi"), QStringLiteral("R")},
                                 {QStringLiteral("nama"), nama},
                                 {QStringLiteral("pilihan_satu"), QStringLiteral("PM")},
                                 {QStringLiteral("pilihan_dua"), QStringLiteral("PL")},
                                 {QStringLiteral("pilihan_tiga"), QStringLiteral("KG")},
                                 {QStringLiteral("tgllahir"), QStringLiteral("14032007")},
                                 {QStringLiteral("nilaisttb"), QStringLiteral("0850")}});
    }

    static QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = root + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }

    // A form-return desk of the first study group, its receipt number looked up.
    template <class Desk> static void findReceipt(Desk &w, const QString &nomor)
    {
        w.cmbKelompokStudi->setItemIndex(0);
        w.edtNomorChange();
        w.edtNomor->setText(nomor);
        w.btnCari->click();
    }

    // The texts of the message boxes shown, without the file dialogs.
    static QStringList messages()
    {
        QStringList out;
        for (const ShownMessage &m : testDialogs().shown)
            if (m.kind == QStringLiteral("message"))
                out << m.text;
        return out;
    }

    static QString nameOf(const QString &nomor)
    {
        return testdb::value(QStringLiteral("select string_agg(f_nama, ',') from t_camaru where f_nomorkwitansi = '%1'")
                                 .arg(nomor));
    }
};
