/*
 * List of schools from v_smu, filtered by two column combos. The province combo is filled from
 * k_propinsi, and choosing a province refills the regency combo with that province's regencies.
 * Choosing a regency reloads the grid for that regency's code. A new school is opened with the
 * chosen regency's code, and a delete removes the k_smu row by its code.
 */
#include "reference/unitTabelSMU.h"

#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "reference/unitTabelSMU1.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QStringList SchoolHeaders = {QStringLiteral("No"), QStringLiteral("KODE SMU"), QStringLiteral("NAMA SMU"),
                                   QStringLiteral("PROPINSI"), QStringLiteral("KABUPATEN")};

} // namespace

TfrmTabelSMU::TfrmTabelSMU(QWidget *parent)
    : TListWindow(parent, "frmTabelSMU", QStringLiteral("Daftar SMU Se-Indonesia"), SchoolHeaders)
{
    cmbPropinsi = new TColumnComboBox(this, QStringLiteral("cmbPropinsi"));
    cmbKodya = new TColumnComboBox(this, QStringLiteral("cmbKodya"));
    filterRow()->addWidget(new QLabel(QStringLiteral("PROPINSI"), this));
    filterRow()->addWidget(cmbPropinsi, 1);
    filterRow()->addWidget(new QLabel(QStringLiteral("KAB/KODYA"), this));
    filterRow()->addWidget(cmbKodya, 1);
    Grid->setIdColumnHidden(false);
    Grid->setBanding(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);

    FillCodeCombo(cmbPropinsi, "k_propinsi");
    // Filled once at build from whichever province the province combo starts on.
    FillKabupaten();
    // A province choice refills only the regencies; the grid reloads only when a regency is
    // chosen.
    onSignal(cmbPropinsi, &TColumnComboBox::chosen, this, [this] { FillKabupaten(); });
    onSignal(cmbKodya, &TColumnComboBox::chosen, this, [this] { LoadList(); });
}

void TfrmTabelSMU::FillKabupaten()
{
    FillColumnCombo(cmbKodya, QStringLiteral("select f_kode, f_nama from k_kabupaten where f_kodepropinsi = :kode order by f_kode"),
                    {{QStringLiteral("kode"), cmbPropinsi->selectedText(0)}});
}

void TfrmTabelSMU::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("kodesmu");
    fill.fields = {{QStringLiteral("namasmu"), 2}, {QStringLiteral("namapropinsi"), 3}, {QStringLiteral("namakota"), 4}};
    // The regency code comes from the combo's column 0. If no regency is chosen, the bound value
    // is empty.
    fillOdbc(Grid, headers(), QStringLiteral("select * from v_smu where kodekota = :kodekota order by kodesmu"),
             {{QStringLiteral("kodekota"), cmbKodya->selectedText(0)}}, fill);
}

void TfrmTabelSMU::OpenRecord(const RecordKey &key)
{
    // The dialog receives the regency chosen at the moment it opens; TfrmTableSMU1 uses it only
    // for a new school.
    openRecord(new TfrmTableSMU1(key, cmbKodya->selectedText(0), this));
}

void TfrmTabelSMU::DeleteRecord(const QString &id)
{
    execOdbc(QStringLiteral("delete from k_smu where f_kode = :kode"), {{QStringLiteral("kode"), id}});
}
