/*
 * Lookup dialog for the place codes in k_kodetempat. runSearch hands the trimmed text, the table
 * and the field f_kode to searchCodeTable.
 */
#include "reference/unitSearchWilayah.h"

#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchWilayah::TfrmSearchWilayah(QWidget *parent)
    : TSearchDialog(LookupDialog::Wilayah, QStringLiteral("frmSearchWilayah"),
                    QStringLiteral("Daftar Kode Wilayah"), QStringLiteral("NAMA KOTA / KODE WILAYAH"),
                    QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    showCodeList({QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("NAMA WILAYAH")});
}

void TfrmSearchWilayah::runSearch()
{
    // The text is trimmed first, so text made only of blanks is passed as empty.
    searchCodeTable(edtSearch->text().trimmed(), "k_kodetempat", "f_kode");
}
