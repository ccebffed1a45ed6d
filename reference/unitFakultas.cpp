/*
 * Lists faculties in their display order and edits one at a time in TfrmFakultas1. The list window
 * fills its grid from t_fakultas over ODBC and deletes by id. The dialog loads a row, shows each
 * leader's name while keeping that leader's staff id in the field's hint, and builds one parameter
 * set that insert and update both send. Update appends the record id to that set; insert sends it
 * unchanged, with no id.
 */
#include "reference/unitFakultas.h"

#include "database/loginstate.h"
#include "database/textroutines.h"
#include "platform/stringgrid.h"
#include "reference/lookupwriteback.h"
#include "reference/lookupfields.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Column 1 is where the fill puts f_fakultas_id; columns 2 and 3 get the code and name.
const QStringList FakultasHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Kode Fakultas"),
                             QStringLiteral("Nama Fakultas")};

} // namespace

TfrmFakultas::TfrmFakultas(QWidget *parent)
    : TListWindow(parent, "frmFakultas", QStringLiteral("Setup Fakultas"), FakultasHeaders, QStringLiteral("   Setup Fakultas"))
{
    resize(640, 480);
    // Faculty codes read left-aligned.
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    LoadList();
}

void TfrmFakultas::LoadList()
{
    // Rows come sorted by f_urutanfakultas, the order set with the dialog's spin box, not by code
    // or name.
    GridFill fill;
    fill.idField = QStringLiteral("f_fakultas_id");
    fill.fields = {{QStringLiteral("f_kodefakultas"), 2}, {QStringLiteral("f_namafakultas"), 3}};
    fillOdbc(Grid, headers(), QStringLiteral("select * from t_fakultas order by f_urutanfakultas"), {}, fill);
}

void TfrmFakultas::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmFakultas1(key, this));
}

void TfrmFakultas::DeleteRecord(const QString &id)
{
    // TextToInt turns the row's id text into the integer key.
    execOdbc(QStringLiteral("delete from t_fakultas where f_fakultas_id = :kode"),
             {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmFakultas1::TfrmFakultas1(const RecordKey &key, QWidget *parent) : TRecordDialog(key, parent)
{
    setObjectName(QStringLiteral("frmFakultas1"));
    setWindowTitle(QStringLiteral("Edit"));
    QFormLayout *f = form();
    edtKode = addEdit(f, this, "edtKode", QStringLiteral("Kode Fakultas "));
    edtNama = addEdit(f, this, "edtNama", QStringLiteral("Nama Fakultas "));
    edtNama_eng = addEdit(f, this, "edtNama_eng", QStringLiteral("Faculty Name "));
    // Each leader is an edit with its own lookup button, handed back through the last pointer; the
    // edit shows a name while its hint holds the staff id that params() saves.
    edtDirektur = addStaffField(f, this, "edtDirektur", "btnDirektur", QStringLiteral("Direktur "), 1, &btnDirektur);
    edtPudir1 = addStaffField(f, this, "edtPudir1", "btnPudir1", QStringLiteral("Pembantu Direktur I "), 2, &btnPudir1);
    edtPudir2 = addStaffField(f, this, "edtPudir2", "btnPudir2", QStringLiteral("Pembantu Direktur II "), 3, &btnPudir2);
    edtPudir3 = addStaffField(f, this, "edtPudir3", "btnPudir3", QStringLiteral("Pembantu Direktur III "), 4, &btnPudir3);
    edtPudir4 = addStaffField(f, this, "edtPudir4", "btnPudir4", QStringLiteral("Pembantu Direktur IV "), 5, &btnPudir4);
    edtUrutan = new QSpinBox(this);
    edtUrutan->setObjectName(QStringLiteral("edtUrutan"));
    // The order is kept within 0 to 100 and starts at 0, which is what a new faculty gets if the
    // arrows are not touched.
    edtUrutan->setRange(0, 100);
    edtUrutan->setValue(0);
    // Only the arrows change it, as with the up-down beside a read-only edit.
    if (auto *text = edtUrutan->findChild<QLineEdit *>())
        text->setReadOnly(true);
    f->addRow(QStringLiteral("Urutan "), edtUrutan);
    const QString table = QStringLiteral("t_fakultas");
    checkColumn(edtKode, table, QStringLiteral("f_kodefakultas"));
    checkColumn(edtNama, table, QStringLiteral("f_namafakultas"));
    checkColumn(edtNama_eng, table, QStringLiteral("f_namafakultas_eng"));
}

void TfrmFakultas1::loadRecord()
{
    // With no row found every field keeps its default and the order stays 0.
    const Dataset rs = readOdbcRow(QStringLiteral("select * from t_fakultas where f_fakultas_id = :kode"),
                                   {{QStringLiteral("kode"), TextToInt(recordId())}});
    if (rs.IsEmpty())
        return;
    showFields(rs, {{edtKode, "f_kodefakultas"}, {edtNama, "f_namafakultas"}, {edtNama_eng, "f_namafakultas_eng"}});
    // A stored order above 100 shows as 100, since QSpinBox clamps to its range.
    edtUrutan->setValue(int(rs.FieldByName(QStringLiteral("f_urutanfakultas")).asInteger()));
    // The names come from the database after the row is read, so read the ids first.
    const QString ids[5] = {rs.FieldByName(QStringLiteral("f_direktur")).asString(),
                            rs.FieldByName(QStringLiteral("f_pembantu1")).asString(),
                            rs.FieldByName(QStringLiteral("f_pembantu2")).asString(),
                            rs.FieldByName(QStringLiteral("f_pembantu3")).asString(),
                            rs.FieldByName(QStringLiteral("f_pembantu4")).asString()};
    QLineEdit *fields[5] = {edtDirektur, edtPudir1, edtPudir2, edtPudir3, edtPudir4};
    // Each hint is set together with its text, so the field keeps the id for params() while
    // showing the name staffName gives for it.
    for (int i = 0; i < 5; ++i) {
        setControlHint(fields[i], ids[i]);
        fields[i]->setText(staffName(ids[i]));
    }
}

// Shared by insert and update so both write the same nine columns from the same fields.
StatementParams TfrmFakultas1::params() const
{
    return {{QStringLiteral("kodefakultas"), edtKode->text()},
            {QStringLiteral("namafakultas"), edtNama->text()},
            {QStringLiteral("namafakultas_eng"), edtNama_eng->text()},
            {QStringLiteral("direktur"), TextToIntDef0(controlHint(edtDirektur))},
            {QStringLiteral("pembantu1"), TextToIntDef0(controlHint(edtPudir1))},
            {QStringLiteral("pembantu2"), TextToIntDef0(controlHint(edtPudir2))},
            {QStringLiteral("pembantu3"), TextToIntDef0(controlHint(edtPudir3))},
            {QStringLiteral("pembantu4"), TextToIntDef0(controlHint(edtPudir4))},
            {QStringLiteral("urutanfakultas"), edtUrutan->value()}};
}

// Returns true once the statement has run; unlike updateRecord it does not pass the result through
// updated().
bool TfrmFakultas1::insertRecord()
{
    execOdbc(QStringLiteral("insert into t_fakultas (f_kodefakultas, f_namafakultas, f_namafakultas_eng, f_direktur, "
                            "f_pembantu1, f_pembantu2, f_pembantu3, f_pembantu4, f_urutanfakultas) values "
                            "(:kodefakultas, :namafakultas, :namafakultas_eng, :direktur, :pembantu1, :pembantu2, "
                            ":pembantu3, :pembantu4, :urutanfakultas)"),
             params());
    return true;
}

bool TfrmFakultas1::updateRecord()
{
    // The update reuses params() and appends the row id as :id, the only parameter it adds;
    // updated() receives the result of execOdbc.
    auto p = params();
    p.append({QStringLiteral("id"), TextToInt(recordId())});
    return updated(execOdbc(QStringLiteral("update t_fakultas set f_kodefakultas =:kodefakultas , f_namafakultas =:namafakultas, "
                            "f_namafakultas_eng =:namafakultas_eng , f_direktur  = :direktur , f_pembantu1 = :pembantu1, "
                            "f_pembantu2 = :pembantu2, f_pembantu3 = :pembantu3, f_pembantu4 = :pembantu4, "
                            "f_urutanfakultas =:urutanfakultas where f_fakultas_id = :id"),
                            p));
}
