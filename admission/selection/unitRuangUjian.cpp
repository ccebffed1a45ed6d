/*
 * Lists the test rooms of one building and edits them one at a time. The list reads t_ruangujian
 * for the building id in column 0 of the building combo, and reloads only at construction and on
 * "&Browse". Opening a row or a new record hands TfrmRuangUjian1 the building chosen at that
 * moment. Both its insert and its update write that id into f_gedung_id, so saving an existing
 * room while another building is chosen puts the room under that building.
 */
#include "admission/selection/unitRuangUjian.h"

#include "database/textroutines.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// LoadList writes the room code to column 2 and the seat count to column 3; the row key comes from
// GridFill::idField.
const QStringList RoomHeaders = {QStringLiteral("No"), QStringLiteral("ID"), QStringLiteral("Kode Ruang"),
                                 QStringLiteral("Daya Tampung")};
} // namespace

TColumnComboBox *addBuildingCombo(QWidget *owner, QHBoxLayout *row)
{
    auto *cmb = new TColumnComboBox(owner, QStringLiteral("cmbGedung"));
    row->addWidget(new QLabel(QStringLiteral("GEDUNG"), owner));
    row->addWidget(cmb);
    // The query's first column, f_gedung_id, becomes combo column 0, which LoadList and OpenRecord
    // read the id from; the buildings appear in code order.
    FillColumnComboWidths(cmb, QStringLiteral("select f_gedung_id, f_kodegedung from t_gedung order by f_kodegedung"), 0,
                          100);
    return cmb;
}

// The grid selects whole rows. The combo's own change is not connected, so after the first load
// the grid changes building only when BitBtn1 is pressed.
TfrmRuangUjianCamaru::TfrmRuangUjianCamaru(QWidget *parent)
    : TListWindow(parent, "frmRuangUjianCamaru", QStringLiteral("Setup Ruang Ujian Camaru"), RoomHeaders)
{
    cmbGedung = addBuildingCombo(this, filterRow());
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Browse"));
    filterRow()->addWidget(BitBtn1);
    filterRow()->addStretch();
    Grid->setRowSelect(true);
    Grid->setBanding(false);
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { LoadList(); });
    LoadList();
}

void TfrmRuangUjianCamaru::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_ruangujian_id");
    fill.fields = {{QStringLiteral("f_koderuang"), 2}, {QStringLiteral("f_dayatampung"), 3}};
    // The building id is read from the combo at each call, so a load always matches the combo at
    // that moment.
    fillList(QStringLiteral("select * from t_ruangujian where f_gedung_id = :gedung_id order by f_koderuang"),
             {{QStringLiteral("gedung_id"), TextToIntDef0(cmbGedung->selectedText(0))}}, fill);
}

void TfrmRuangUjianCamaru::OpenRecord(const RecordKey &key)
{
    // The building is read when the dialog opens, and the room is saved under it.
    openRecord(new TfrmRuangUjian1(key, cmbGedung->chosenText(0), this));
}

void TfrmRuangUjianCamaru::DeleteRecord(const QString &id)
{
    execNative(QStringLiteral("delete from t_ruangujian where f_ruangujian_id = :kode"),
               {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmRuangUjian1::TfrmRuangUjian1(const RecordKey &key, QString gedungId, QWidget *parent)
    : TRecordDialog(key, parent), gedungId_(std::move(gedungId))
{
    setObjectName(QStringLiteral("frmRuangUjian1"));
    setWindowTitle(QStringLiteral("Edit Ruang Ujian"));
    btnSimpan()->setObjectName(QStringLiteral("BitBtn1"));
    btnTutup()->setObjectName(QStringLiteral("BitBtn2"));
    btnTutup()->setText(QStringLiteral("&Batal"));
    edtKodeRuang = addEdit(form(), this, "edtKodeRuang", QStringLiteral("Kode Ruang"), 20, true);
    edtDayaTampung = addEdit(form(), this, "edtDayaTampung", QStringLiteral("Daya Tampung"));
    // The seat count starts at "0" and takes only digits. It is refused when emptied and is
    // limited to five digits.
    edtDayaTampung->setText(QStringLiteral("0"));
    edtDayaTampung->setValidator(digitsKeepingSign(edtDayaTampung));
    // The seat count is a number column: an emptied field is refused here instead of by
    // the server's conversion message.
    requireFilled(edtDayaTampung, QStringLiteral("Daya Tampung Masih Kosong"));
    requireCount(edtDayaTampung, {.maxDigits = 5});
    checkColumn(edtKodeRuang, QStringLiteral("t_ruangujian"), QStringLiteral("f_koderuang"));
    checkColumn(edtDayaTampung, QStringLiteral("t_ruangujian"), QStringLiteral("f_dayatampung"));
}

void TfrmRuangUjian1::loadRecord()
{
    showFields(readNativeRow(QStringLiteral("select * from t_ruangujian where f_ruangujian_id = :id"),
                             {{QStringLiteral("id"), TextToInt(recordId())}}),
               {{edtKodeRuang, "f_koderuang"}, {edtDayaTampung, "f_dayatampung"}});
}

// Shared by insertRecord and updateRecord, so both write the same three columns; the building id
// is the constructor's gedungId_ text converted with TextToInt.
StatementParams TfrmRuangUjian1::params() const
{
    return {{QStringLiteral("koderuang"), edtKodeRuang->text()},
            {QStringLiteral("dayatampung"), TextToInt(edtDayaTampung->text())},
            {QStringLiteral("gedung_id"), TextToInt(gedungId_)}};
}

bool TfrmRuangUjian1::insertRecord()
{
    execNative(QStringLiteral("INSERT INTO t_ruangujian(    f_koderuang, f_dayatampung, f_gedung_id)  VALUES "
                              "(:koderuang, :dayatampung, :gedung_id)"),
               params());
    // Returns true without looking at the statement's result, whereas updateRecord hands
    // execNative's result to updated().
    return true;
}

bool TfrmRuangUjian1::updateRecord()
{
    StatementParams p = params();
    // The key is appended after the shared values and bound to :id in the WHERE clause.
    p.append({QStringLiteral("id"), TextToInt(recordId())});
    return updated(execNative(QStringLiteral(" UPDATE t_ruangujian  SET  f_koderuang = :koderuang, f_dayatampung = "
                                             ":dayatampung, f_gedung_id = :gedung_id  WHERE f_ruangujian_id = :id"),
                              p));
}
