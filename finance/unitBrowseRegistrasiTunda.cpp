/*
 * Lists the students not yet registered for the period in one department, and prints that list
 * from btnProses. A department change reloads the list, and the window loads once on opening.
 */
#include "finance/unitBrowseRegistrasiTunda.h"

#include "platform/handlers.h"
#include "selectors/periodheader.h"

#include <QPushButton>

TfrmBrowseRegistrasiTunda::TfrmBrowseRegistrasiTunda(QWidget *parent)
    : TStatusList(parent, "frmBrowseRegistrasiTunda", QStringLiteral("Browse  Mahasiswa Belum Registrasi"), 0,
                  QStringLiteral("BrowseRegistrasitunda.cds"))
{
    onSignal(btnProses, &QPushButton::clicked, this,
             [this] { PrintList(QStringLiteral("rptRegistrasiMhsAktif_E.frf"), {}); });
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { btnBrowseClick(); });
    header->fill();
    guarded([this] { btnBrowseClick(); });
}

// Only students still studying and with a bill for the period.
QString TfrmBrowseRegistrasiTunda::listSql()
{
    // The bill is asked with perkuliahan fixed at 1, and a bill of 0 or less leaves the student
    // out; :thakad and :semester here are bound through paramNames.
    return statusSelect(QStringLiteral("f_nama, fn_namaprogdi(f_progdi_id)"), QStringLiteral("BELUM REGISTRASI"),
                        QStringLiteral(" and f_statusaktif not in ('D','K','L','N')  and fn_tagihanmhs(f_mahasiswa_id, "
                                       ":thakad, cint2(:semester), cint2(1)) > 0"));
}

QStringList TfrmBrowseRegistrasiTunda::paramNames() const
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("jurusan_id")};
}
