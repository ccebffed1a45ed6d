/*
 * Regency list for the province chosen in cmbPropinsi, read from v_kabupaten. Choosing a province
 * reloads the list. Opening a row passes the chosen province to TfrmTabelKabupaten1, and deleting
 * removes the row from k_kabupaten by regency code.
 */
#include "reference/unitTabelKabupaten.h"

#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "reference/unitTabelKabupaten1.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QStringList RegencyHeaders = {QStringLiteral("No"), QStringLiteral("KODE KABUPATEN"),
                                    QStringLiteral("NAMA KABUPATEN"), QStringLiteral("KODE PROPINSI"),
                                    QStringLiteral("NAMA PROPINSI")};

} // namespace

TfrmTabelKabupaten::TfrmTabelKabupaten(QWidget *parent)
    : TListWindow(parent, "frmTabelKabupaten", QStringLiteral("Daftar Kabupaten"), RegencyHeaders)
{
    cmbPropinsi = new TColumnComboBox(this, QStringLiteral("cmbPropinsi"));
    filterRow()->addWidget(new QLabel(QStringLiteral("PROPINSI"), this));
    filterRow()->addWidget(cmbPropinsi, 1);
    filterRow()->addStretch(1);
    // The id column is shown, because it holds the regency code under KODE KABUPATEN.
    Grid->setIdColumnHidden(false);
    Grid->setBanding(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);

    // The combo is filled before the first LoadList, because the query binds its column 0.
    FillCodeCombo(cmbPropinsi, "k_propinsi");
    onSignal(cmbPropinsi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    LoadList();
}

void TfrmTabelKabupaten::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("kodekabupaten");
    fill.fields = {{QStringLiteral("namakabupaten"), 2}, {QStringLiteral("kodepropinsi"), 3},
                   {QStringLiteral("namapropinsi"), 4}};
    // Lists the regencies whose kodepropinsi equals column 0 of the chosen province, ordered by
    // regency code.
    fillList(QStringLiteral("select * from v_kabupaten where kodepropinsi = :kode order by kodekabupaten"),
             {{QStringLiteral("kode"), cmbPropinsi->selectedText(0)}}, fill);
}

void TfrmTabelKabupaten::OpenRecord(const RecordKey &key)
{
    // The dialog gets the record key and the code of the province chosen now.
    openRecord(new TfrmTabelKabupaten1(key, cmbPropinsi->selectedText(0), this));
}

void TfrmTabelKabupaten::DeleteRecord(const QString &id)
{
    // The id is the regency code from the id column. The row is deleted from k_kabupaten, the
    // table, and not from the view.
    execNative(QStringLiteral("delete from k_kabupaten where f_kode = :kode"), {{QStringLiteral("kode"), id}});
}
