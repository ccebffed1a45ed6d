/*
 * Shows, in a dialog opened for one transcript id, every logged change of that transcript's
 * letter. All the work happens in the constructor, which queries t_transkrip_log for the id and
 * fills a read-only grid with the letter, user name, computer and update time of each change.
 */
#include "grades/unitTranskripHistori.h"

#include "database/statements.h"
#include "grades/markentry.h"
#include "platform/stringgrid.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmHistoriTranskrip::TfrmHistoriTranskrip(const QString &transkripId, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistoriTranskrip"));
    setWindowTitle(QStringLiteral("Histori Perubahan Nilai"));
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QLabel(QStringLiteral("Daftar perubahan nilai yang pernah dilakukan oleh user"), this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    layout->addWidget(panel);
    Grid = new TStringGrid(this);
    // Edits are switched off, so the log can only be read.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 1 is the letter each change set, not an id.
    Grid->setIdColumnHidden(false);
    layout->addWidget(Grid, 1);
    resize(520, 320);

    const QStringList headers = {QStringLiteral("NO"), QStringLiteral("NILAI"), QStringLiteral("USERNAME"),
                                 QStringLiteral("KOMPUTER"), QStringLiteral("LAST UPDATE")};
    // Changes stamped in the same second keep the order they were made in.
    const Dataset rows = nativeRows(QStringLiteral("select  * from t_transkrip_log where f_transkrip_id = :id   order "
                                                   "by f_tanggalupdate desc, f_transkriplog_id desc "),
                                    {{QStringLiteral("id"), transkripId.toInt()}});
    GridFill fill;
    // Field names map to grid columns 1 to 4; column 0, "NO", takes no field.
    fill.fields = {{QStringLiteral("f_nilaihuruf"), 1},
                   {QStringLiteral("f_username"), 2},
                   {QStringLiteral("f_komputer"), 3},
                   {QStringLiteral("f_tanggalupdate"), 4}};
    // Only the LAST UPDATE column is formatted, through changeStamp; for every other column the
    // hook hands back an empty QString.
    fill.format = [](int column, const Field &f) { return column == 4 ? changeStamp(f) : QString(); };
    Grid->Fill(headers, rows, fill);
}
