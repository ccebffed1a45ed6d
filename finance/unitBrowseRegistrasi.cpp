/*
 * Lists the students registered "AKTIF" for the period, narrowed to the header's programme and
 * intake, and prints the list as two reports. listSql gives the select and paramNames the names it
 * binds; loadStarted zeroes laki and wanita and counted adds each row to one of them, so the
 * counts hold only for a load that starts with loadStarted.
 */
#include "finance/unitBrowseRegistrasi.h"

#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "selectors/periodheader.h"

#include <QComboBox>
#include <QPushButton>

TfrmBrowseRegistrasi::TfrmBrowseRegistrasi(QWidget *parent)
    : TStatusList(parent, "frmBrowseRegistrasi", QStringLiteral("Browse Registrasi Mahasiswa Aktif"),
                  TPeriodHeader::Progdi | TPeriodHeader::Angkatan, QStringLiteral("BrowseRegistrasi.cds"))
{
    addPrintMenu([this] { LaporanUntukJurusan1Click(); }, [this] { LaporanStatusKeuangan1Click(); });
    // Filled before the connections below, so any change signal the fill emits reaches no handler
    // and opening the window loads nothing.
    header->fill();
    // Choosing a department only refills its lists; choosing a programme loads.
    onSignal(header, &TPeriodHeader::departmentChanged, this, [this] { resetList(); });
    onSignal(header, &TPeriodHeader::programmeChanged, this, [this] { btnBrowseClick(); });
}

QString TfrmBrowseRegistrasi::listSql()
{
    return statusSelect(QStringLiteral("f_jeniskelamin, f_nama"), QStringLiteral("AKTIF"),
                        QStringLiteral("and f_progdi_id = :progdi_id  and f_angkatan = :angkatan"));
}

QStringList TfrmBrowseRegistrasi::paramNames() const
{
    return {QStringLiteral("thakad"), QStringLiteral("semester"), QStringLiteral("jurusan_id"),
            QStringLiteral("progdi_id"), QStringLiteral("angkatan")};
}

void TfrmBrowseRegistrasi::loadStarted()
{
    laki = 0;
    wanita = 0;
}

void TfrmBrowseRegistrasi::counted(const Dataset &row)
{
    // Any value but "L", empty included, counts as female: rows L, P and an empty one give laki 1
    // and wanita 2.
    if (row.FieldByName(QStringLiteral("f_jeniskelamin")).asString() == u"L")
        ++laki;
    else
        ++wanita;
}

QList<std::pair<QString, QString>> TfrmBrowseRegistrasi::cohortVariables() const
{
    return {{QStringLiteral("angkatan"), QuotedStr(header->angkatan())},
            {QStringLiteral("progdi"),
             QuotedStr(header->cmbProgdi->selectedText(1) + u'-' + header->cmbProgdi->selectedText(2))}};
}

void TfrmBrowseRegistrasi::LaporanUntukJurusan1Click()
{
    auto vars = cohortVariables();
    // Printed before any load, both counts are still their starting 0.
    vars << std::pair{QStringLiteral("laki"), QString::number(laki)}
         << std::pair{QStringLiteral("wanita"), QString::number(wanita)};
    PrintList(QStringLiteral("rptRegistrasiMhsAktif_B.frf"), vars);
}

void TfrmBrowseRegistrasi::LaporanStatusKeuangan1Click()
{
    PrintList(QStringLiteral("rptRegistrasiMhsAktif_A.frf"), cohortVariables());
}
