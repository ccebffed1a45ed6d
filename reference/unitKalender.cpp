#include "reference/unitKalender.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitKalender1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &headers()
{
    static const QStringList h = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Mulai"),
                                  QStringLiteral("Akhir"), QStringLiteral("Nama Kegiatan"), QStringLiteral("Lokasi"),
                                  QStringLiteral("Keterangan")};
    return h;
}

} // namespace

TfrmKalenderKegiatan::TfrmKalenderKegiatan(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmKalenderKegiatan", QStringLiteral("Kalender Kegiatan VOVU"));
    auto *buttons = new QHBoxLayout;
    btnTambah = new QPushButton(QStringLiteral("&Tambah"), this);
    btnTambah->setObjectName(QStringLiteral("btnTambah"));
    btnTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    btnTutup->setObjectName(QStringLiteral("btnTutup"));
    btnRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    buttons->addWidget(btnTambah);
    buttons->addWidget(btnTutup);
    buttons->addWidget(btnRefresh);
    buttons->addStretch();
    layout->addLayout(buttons);

    Grid = new TStringGrid(this);
    Grid->setBanding(false);
    for (int c = 4; c <= 6; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    connect(btnTambah, &QPushButton::clicked, this, [this] { OpenRecord(0); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    connect(btnRefresh, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(Grid, &TStringGrid::enterKey, this, [this] { OpenRecord(1); });
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { OpenRecord(1); });
    connect(Grid, &TStringGrid::deleteConfirmed, this, &TfrmKalenderKegiatan::DeleteRow);
    LoadList();
}

void TfrmKalenderKegiatan::LoadList()
{
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from web_calendar order by f_tglmulai,id"));
    DM->ZRs->Open();
    GridFill fill;
    fill.idField = QStringLiteral("id");
    fill.fields = {{QStringLiteral("f_tglmulai"), 2}, {QStringLiteral("f_tglakhir"), 3}, {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("f_lokasi"), 5}, {QStringLiteral("f_keterangan"), 6}};
    // The program's month names ("17 Agust 2025"); an activity without a date shows none.
    fill.format = [](int column, const Field &field) {
        if (column != 2 && column != 3)
            return QString();
        const QDate d = field.asDate();
        return d.isValid() ? FormatDateTime(QStringLiteral("dd mmm yyyy"), d) : QStringLiteral("");
    };
    Grid->Fill(headers(), *DM->ZRs, fill);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
}

void TfrmKalenderKegiatan::OpenRecord(quint8 mode)
{
    EditMode = mode;
    openRecordDialog(new TfrmKalender1(this));
}

void TfrmKalenderKegiatan::DeleteRow(int row)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("delete from web_calendar where id = :kode"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setAsInteger(Grid->Cells(1, row).toLongLong());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
    LoadList();
}
