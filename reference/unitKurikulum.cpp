#include "reference/unitKurikulum.h"

#include "database/loginstate.h"
#include "platform/stringgrid.h"
#include "reference/lookupfields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList KurikulumHeaders = {QStringLiteral("No"), QStringLiteral("Kurikulum")};

} // namespace

TfrmKurikulum::TfrmKurikulum(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginWorkingWindow(this, "frmKurikulum", QStringLiteral("Setup Kurikulum"));
    resize(360, 420);
    // The name is the key and cannot be edited: no hint about Enter here.
    const ListFrame f = addListFrame(this, layout, QStringLiteral("Setup Kurikulum"), QString());
    lblKeterangan = f.heading;
    Grid = f.Grid;
    btnTambah = f.btnTambah;
    btnTutup = f.btnTutup;
    Grid->setIdColumnHidden(false);

    connect(btnTambah, &QPushButton::clicked, this, [this] { guarded([this] { AddRecord(); }); });
    connect(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) { guarded([=, this] { DeleteRecord(row); }); });
    LoadList();
}

void TfrmKurikulum::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_kurikulum");
    fillOdbc(Grid, KurikulumHeaders, QStringLiteral("select * from t_kurikulum order by f_kurikulum"), {}, fill);
}

void TfrmKurikulum::AddRecord()
{
    EditMode = 0;
    openRecordDialog(new TfrmKurikulum1(Grid, this), [this] { LoadList(); });
}

void TfrmKurikulum::DeleteRecord(int row)
{
    const QString name = Grid->Cells(1, row);
    if (name.isEmpty())
        return;
    execOdbc(QStringLiteral("delete from t_kurikulum where f_kurikulum = :kode"), {{QStringLiteral("kode"), name}});
    LoadList();
}

TfrmKurikulum1::TfrmKurikulum1(TStringGrid *opener, QWidget *parent) : TRecordDialog(opener, parent)
{
    setObjectName(QStringLiteral("frmKurikulum1"));
    setWindowTitle(QStringLiteral("Edit Kurikulum"));
    edtKurikulum = addEdit(form(), this, "edtKurikulum", QStringLiteral("Kurikulum"), 5);
    btnTutup()->hide();
}

bool TfrmKurikulum1::validate()
{
    return !edtKurikulum->text().trimmed().isEmpty();
}

bool TfrmKurikulum1::insertRecord()
{
    execOdbc(QStringLiteral("insert into t_kurikulum (f_kurikulum) values (:kurikulum)"),
             {{QStringLiteral("kurikulum"), edtKurikulum->text()}});
    return true;
}
