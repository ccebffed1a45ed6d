/*
 * Lists the test codes of the bar's study group and cohort and edits them by name. The list fills
 * from t_kodemateriujian with the name as each row's key. Opening a row hands that key, with the
 * current group and cohort, to TfrmKodeSoal2. Deleting matches group, name and cohort. The dialog
 * inserts a new name or renames the one its key holds, using the group and cohort it was opened
 * with.
 */
#include "admission/selection/unitKodeSoal.h"

#include "admission/selection/selectionbar.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmKodeSoal::TfrmKodeSoal(QWidget *parent)
    : TListWindow(parent, "frmKodeSoal", QStringLiteral("Kode Soal VOVU"), {QStringLiteral("No"), QStringLiteral("Kode Soal")})
{
    auto *top = new QVBoxLayout;
    // Index 0 places the bar above the grid. The cast relies on the list window's layout being a
    // QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, top);
    Bar = new TSelectionBar(this, top, TSelectionBar::Group, "cmbBidangStudi");
    Grid->setIdColumnHidden(false);
    Grid->setDeleteConfirmation(QStringLiteral("ANDA YAKIN RECORD INI AKAN DIHAPUS ? "));
    resize(520, 520);
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    LoadList();
}

void TfrmKodeSoal::LoadList()
{
    GridFill fill;
    // The name is the row id, so OpenRecord and DeleteRecord receive the code itself.
    fill.idField = QStringLiteral("f_nama");
    fillList(QStringLiteral("select * from t_kodemateriujian where f_kelompokstudi = :id and f_angkatan = :angkatan  "
                            "order by f_nama"),
             {{QStringLiteral("id"), Bar->kelompok()}, {QStringLiteral("angkatan"), Bar->angkatan()}}, fill);
}

void TfrmKodeSoal::OpenRecord(const RecordKey &key)
{
    openRecord(new TfrmKodeSoal2(key, Bar->kelompok(), Bar->angkatan(), this));
}

void TfrmKodeSoal::DeleteRecord(const QString &id)
{
    // The same name under another group or cohort is not deleted.
    execNative(QStringLiteral("delete from t_kodemateriujian where f_kelompokstudi= :kelompok and f_nama = :kode and "
                              "f_angkatan = :angkatan "),
               {{QStringLiteral("kelompok"), Bar->kelompok()},
                {QStringLiteral("kode"), id},
                {QStringLiteral("angkatan"), Bar->angkatan()}});
}

TfrmKodeSoal2::TfrmKodeSoal2(const RecordKey &key, QString kelompok, QString angkatan, QWidget *parent)
    : TRecordDialog(key, parent), kelompok_(std::move(kelompok)), angkatan_(std::move(angkatan))
{
    setObjectName(QStringLiteral("frmKodeSoal2"));
    setWindowTitle(QStringLiteral("Edit"));
    txtNama = addEdit(form(), this, "txtNama", QStringLiteral("Kode Soal"), 5, true);
    btnSimpan()->setObjectName(QStringLiteral("BitBtn1"));
    btnSimpan()->setText(QStringLiteral("&OK"));
    btnTutup()->setObjectName(QStringLiteral("BitBtn2"));
    requireFilled(txtNama, QStringLiteral("Kode Soal Harus Diisi"));
    checkColumn(txtNama, QStringLiteral("t_kodemateriujian"), QStringLiteral("f_nama"));
}

void TfrmKodeSoal2::loadRecord()
{
    // In edit mode the key is the code, so the field starts with the old name.
    txtNama->setText(recordId());
}

StatementParams TfrmKodeSoal2::params() const
{
    // The name is trimmed, so surrounding spaces never reach insert or update.
    return {{QStringLiteral("nama"), txtNama->text().trimmed()},
            {QStringLiteral("kelompok"), kelompok_},
            {QStringLiteral("angkatan"), angkatan_}};
}

bool TfrmKodeSoal2::insertRecord()
{
    execNative(QStringLiteral("insert into t_kodemateriujian (  f_kelompokstudi,  f_nama,  f_angkatan  ) VALUES (  "
                              ":kelompok ,  :nama , :angkatan  ) "),
               params());
    return true;
}

bool TfrmKodeSoal2::updateRecord()
{
    StatementParams p = params();
    // The old name comes from the key and the new one from the field. This lets the where clause
    // find the row before its name changes.
    p.append({QStringLiteral("nama_old"), recordId()});
    return updated(execNative(QStringLiteral("update t_kodemateriujian set   f_nama = :nama  where f_kelompokstudi=  "
                                             ":kelompok and    f_nama=  :nama_old and f_angkatan = :angkatan"),
                              p));
}
