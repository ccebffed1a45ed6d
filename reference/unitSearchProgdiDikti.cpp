#include "reference/unitSearchProgdiDikti.h"

#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchProgdiDikti::TfrmSearchProgdiDikti(QWidget *parent)
    : TSearchDialog(LookupDialog::ProgdiDikti, QStringLiteral("frmSearchProgdiDikti"),
                    QStringLiteral("DAFTAR KODE PROGRAM STUDI DIKTI"), QStringLiteral("KODE / NAMA PROGRAM STUDI"),
                    QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    headers_ = {QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("NAMA WILAYAH")};
    Grid->setIdColumnHidden(false);
    resetGrid();
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
}

void TfrmSearchProgdiDikti::runSearch()
{
    const QString text = edtSearch->text().trimmed();
    const QStringList fields{QStringLiteral("f_nama")};
    if (text.isEmpty()) {
        fillGridOdbc(QStringLiteral("select f_kode, f_nama from dikti_programstudi  order by f_nama"), {},
                     QStringLiteral("f_kode"), fields);
        return;
    }
    const QString like = QLatin1Char('%') + text.toUpper() + QLatin1Char('%');
    fillGridOdbc(QStringLiteral("select f_kode, f_nama from dikti_programstudi where UPPER(f_nama) LIKE :nama OR "
                                "UPPER(f_kode) LIKE :kode order by f_kode"),
                 {{QStringLiteral("nama"), like}, {QStringLiteral("kode"), like}}, QStringLiteral("f_kode"), fields);
}
