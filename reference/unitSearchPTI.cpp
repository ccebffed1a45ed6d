#include "reference/unitSearchPTI.h"

#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchPTI::TfrmSearchPTI(QWidget *parent)
    : TSearchDialog(LookupDialog::PTI, QStringLiteral("frmSearchPTI"), QStringLiteral("Cari Perguruan Tinggi..."),
                    QStringLiteral("NAMA PERGURUAN TINGGI"), QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    headers_ = {QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("N A M A "), QStringLiteral("K O T A")};
    Grid->setIdColumnHidden(false);
    resetGrid();
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
}

void TfrmSearchPTI::runSearch()
{
    if (!edtSearch->text().trimmed().isEmpty())
        searchByEnter();
}

void TfrmSearchPTI::searchByEnter()
{
    fillGridOdbc(QStringLiteral("select * from k_pti where f_nama LIKE :nama order by f_nama "),
                 {{QStringLiteral("nama"), QLatin1Char('%') + edtSearch->text().toUpper() + QLatin1Char('%')}},
                 QStringLiteral("f_kode"), {QStringLiteral("f_nama"), QStringLiteral("f_kota")});
}
