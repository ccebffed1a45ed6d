/*
 * Lists the activities of web_calendar by start date in a grid, formatting the two date columns
 * and leaving a missing date blank. The Refresh button reruns LoadList with the same query. The
 * list window's open and delete requests go to a TfrmKalender1 dialog and to a delete by id.
 */
#include "reference/unitKalender.h"

#include "database/formatting.h"
#include "database/textroutines.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "reference/unitKalender1.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Columns 2 and 3 hold the dates that the format handles; columns 4 to 6 hold the texts that the
// constructor aligns left.
const QStringList CalendarHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Mulai"),
                                     QStringLiteral("Akhir"), QStringLiteral("Nama Kegiatan"), QStringLiteral("Lokasi"),
                                     QStringLiteral("Keterangan")};

} // namespace

TfrmKalenderKegiatan::TfrmKalenderKegiatan(QWidget *parent)
    : TListWindow(parent, "frmKalenderKegiatan", QStringLiteral("Kalender Kegiatan VOVU"), CalendarHeaders, QString(),
                  QString())
{
    btnRefresh = makeButton(this, "btnRefresh", QStringLiteral("&Refresh"));
    filterRow()->addWidget(btnRefresh);
    filterRow()->addStretch();
    Grid->setBanding(false);
    for (int c = 4; c <= 6; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    onSignal(btnRefresh, &QPushButton::clicked, this, [this] { LoadList(); });
    LoadList();
}

void TfrmKalenderKegiatan::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("id");
    fill.fields = {{QStringLiteral("f_tglmulai"), 2}, {QStringLiteral("f_tglakhir"), 3}, {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("f_lokasi"), 5}, {QStringLiteral("f_keterangan"), 6}};
    // The program's month names ("17 Agust 2025"); an activity without a date shows none.
    fill.format = [](int column, const Field &field) {
        // A non-date column gets a null QString, while a date column without a valid date gets an
        // empty but non-null one; QString::isNull tells the two apart.
        if (column != 2 && column != 3)
            return QString();
        const QDate d = field.asDate();
        return d.isValid() ? FormatDateTime(QStringLiteral("dd mmm yyyy"), d) : QStringLiteral("");
    };
    // The id orders activities that start on the same day.
    fillList(QStringLiteral("select * from web_calendar order by f_tglmulai,id"), {}, fill);
}

void TfrmKalenderKegiatan::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmKalender1(key, this));
}

void TfrmKalenderKegiatan::DeleteRecord(const QString &id)
{
    execNative(QStringLiteral("delete from web_calendar where id = :kode"), {{QStringLiteral("kode"), TextToInt(id)}});
}
