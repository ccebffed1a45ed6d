/*
 * Lookup dialog for the codes in dikti_programstudi. runSearch hands the trimmed text, the table
 * and the field f_nama to searchCodeTable.
 */
#include "reference/unitSearchProgdiDikti.h"

#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchProgdiDikti::TfrmSearchProgdiDikti(QWidget *parent)
    : TSearchDialog(LookupDialog::ProgdiDikti, QStringLiteral("frmSearchProgdiDikti"),
                    QStringLiteral("DAFTAR KODE PROGRAM STUDI DIKTI"), QStringLiteral("KODE / NAMA PROGRAM STUDI"),
                    QStringLiteral("edtSearch"), parent)
{
    edtSearch = searchEdit();
    showCodeList({QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("NAMA WILAYAH")});
}

void TfrmSearchProgdiDikti::runSearch()
{
    // The text is trimmed first, so text made only of blanks is passed as empty.
    searchCodeTable(edtSearch->text().trimmed(), "dikti_programstudi", "f_nama");
}
