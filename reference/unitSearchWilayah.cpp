#include "reference/unitSearchWilayah.h"

#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchWilayah::TfrmSearchWilayah(QWidget *parent)
    : TSearchDialog(LookupDialog::Wilayah, QStringLiteral("frmSearchWilayah"),
                    QStringLiteral("Daftar Kode Wilayah"), QStringLiteral("NAMA KOTA / KODE WILAYAH"),
                    QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    headers_ = {QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("NAMA WILAYAH")};
    Grid->setIdColumnHidden(false);
    resetGrid();
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
}

void TfrmSearchWilayah::runSearch()
{
    const QString text = edtSearch->text().trimmed();
    const QStringList fields{QStringLiteral("f_nama")};
    if (text.isEmpty()) {
        fillGridOdbc(QStringLiteral("select f_kode, f_nama from k_kodetempat  order by f_kode"), {},
                     QStringLiteral("f_kode"), fields);
        return;
    }
    const QString like = QLatin1Char('%') + text.toUpper() + QLatin1Char('%');
    fillGridOdbc(QStringLiteral("select f_kode, f_nama from k_kodetempat where UPPER(f_nama) LIKE :nama OR "
                                "UPPER(f_kode) LIKE :kode order by f_kode"),
                 {{QStringLiteral("nama"), like}, {QStringLiteral("kode"), like}}, QStringLiteral("f_kode"), fields);
}
