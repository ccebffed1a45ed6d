/*
 * University search over k_pti by a name containing the text. runSearch runs the query only when
 * the text is not blank, while searchByEnter runs it for any text.
 */
#include "reference/unitSearchPTI.h"

#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchPTI::TfrmSearchPTI(QWidget *parent)
    : TSearchDialog(LookupDialog::PTI, QStringLiteral("frmSearchPTI"), QStringLiteral("Cari Perguruan Tinggi..."),
                    QStringLiteral("NAMA PERGURUAN TINGGI"), QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    // Four columns: the f_kode id goes into the KODE column, followed by name and city.
    showCodeList({QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("N A M A "), QStringLiteral("K O T A")});
}

void TfrmSearchPTI::runSearch()
{
    if (!edtSearch->text().trimmed().isEmpty())
        searchByEnter();
}

void TfrmSearchPTI::searchByEnter()
{
    // The text is upper-cased but not trimmed. An empty text binds "%%", which matches every name
    // that is not NULL.
    fillGridOdbc(QStringLiteral("select * from k_pti where f_nama LIKE :nama order by f_nama "),
                 {{QStringLiteral("nama"), QLatin1Char('%') + edtSearch->text().toUpper() + QLatin1Char('%')}},
                 QStringLiteral("f_kode"), {QStringLiteral("f_nama"), QStringLiteral("f_kota")});
}
