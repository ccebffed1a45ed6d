/*
 * Lists the curricula of t_kurikulum by name, with the name itself as the row id and the id column
 * shown. TfrmKurikulum1 only adds: it overrides neither loadRecord nor updateRecord, and its close
 * button is hidden. Deleting binds the name as text.
 */
#include "reference/unitKurikulum.h"

#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QStringList KurikulumHeaders = {QStringLiteral("No"), QStringLiteral("Kurikulum")};

} // namespace

// The name is the key and cannot be edited: no hint about Enter here.
TfrmKurikulum::TfrmKurikulum(QWidget *parent)
    : TListWindow(parent, "frmKurikulum", QStringLiteral("Setup Kurikulum"), KurikulumHeaders, QStringLiteral("Setup Kurikulum"),
                  QString())
{
    resize(360, 420);
    // The name is both the id and the only data, so the id column stays visible.
    Grid->setIdColumnHidden(false);
    LoadList();
}

void TfrmKurikulum::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_kurikulum");
    fillOdbc(Grid, headers(), QStringLiteral("select * from t_kurikulum order by f_kurikulum"), {}, fill);
}

void TfrmKurikulum::OpenRecord(const RecordKey &key)
{
    if (key.mode == 0)
        openRecord(new TfrmKurikulum1(this));
}

void TfrmKurikulum::DeleteRecord(const QString &name)
{
    // The name is bound as text, not turned into an integer.
    execOdbc(QStringLiteral("delete from t_kurikulum where f_kurikulum = :kode"), {{QStringLiteral("kode"), name}});
}

TfrmKurikulum1::TfrmKurikulum1(QWidget *parent) : TRecordDialog(RecordKey{}, parent)
{
    setObjectName(QStringLiteral("frmKurikulum1"));
    setWindowTitle(QStringLiteral("Edit Kurikulum"));
    edtKurikulum = addEdit(form(), this, "edtKurikulum", QStringLiteral("Kurikulum"), 5);
    btnTutup()->hide();
    checkColumn(edtKurikulum, QStringLiteral("t_kurikulum"), QStringLiteral("f_kurikulum"));
}

// An empty name saves nothing and says nothing; a name is then checked against its column.
bool TfrmKurikulum1::validate()
{
    // The trimmed test runs first and short-circuits, so a name of only spaces returns false
    // without reaching the base checks.
    return !edtKurikulum->text().trimmed().isEmpty() && TRecordDialog::validate();
}

bool TfrmKurikulum1::insertRecord()
{
    // The name is sent as typed, with any spaces it holds.
    execOdbc(QStringLiteral("insert into t_kurikulum (f_kurikulum) values (:kurikulum)"),
             {{QStringLiteral("kurikulum"), edtKurikulum->text()}});
    return true;
}
