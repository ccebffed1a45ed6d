/*
 * Lists the students on leave ("CUTI") for the period and one department, with no programme or
 * intake in the header. A department change reloads the list, the window loads once on opening,
 * and both print entries pass no report variables.
 */
#include "finance/unitBrowseRegistrasiCuti.h"

#include "platform/handlers.h"
#include "selectors/periodheader.h"

TfrmBrowseRegistrasiCuti::TfrmBrowseRegistrasiCuti(QWidget *parent)
    : TStatusList(parent, "frmBrowseRegistrasiCuti", QStringLiteral("Browse Registrasi Mahasiswa Cuti"), 0,
                  QStringLiteral("BrowseRegistrasicuti.cds"))
{
    addPrintMenu([this] { PrintList(QStringLiteral("rptRegistrasiMhsAktif_C.frf"), {}); },
                 [this] { PrintList(QStringLiteral("rptRegistrasiMhsAktif_D.frf"), {}); });
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { btnBrowseClick(); });
    header->fill();
    guarded([this] { btnBrowseClick(); });
}

QString TfrmBrowseRegistrasiCuti::listSql()
{
    // No extra condition, so three bound names are enough.
    return statusSelect(QStringLiteral("f_nama, fn_namaprogdi(f_progdi_id)"), QStringLiteral("CUTI"), QString());
}

QStringList TfrmBrowseRegistrasiCuti::paramNames() const
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("jurusan_id")};
}
