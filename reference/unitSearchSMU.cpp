/*
 * School search dialog. A typed name searches k_smu across every region. An empty name lists the
 * schools of the regency chosen in cmbKodya, whose entries depend on the province chosen in
 * cmbPropinsi. Choosing a province refills the regencies, and choosing a regency runs the search
 * at once.
 */
#include "reference/unitSearchSMU.h"

#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"

#include <QLineEdit>

TfrmSearchSMU::TfrmSearchSMU(QWidget *parent)
    : TSearchDialog(LookupDialog::SMU, QStringLiteral("frmSearchSMU"), QStringLiteral("Daftar SMU"),
                    QStringLiteral("NAMA SMU"), QStringLiteral("edtSearchSMU"), parent)
{
    edtSearchSMU = searchEdit();
    cmbPropinsi = new TColumnComboBox(this, QStringLiteral("cmbPropinsi"));
    cmbKodya = new TColumnComboBox(this, QStringLiteral("cmbKodya"));
    addTopRow(QStringLiteral("PROPINSI"), cmbPropinsi);
    addTopRow(QStringLiteral("KAB/KODYA"), cmbKodya);

    showCodeList({QStringLiteral("No"), QStringLiteral("KODE"), QStringLiteral("NAMA SMU")});

    // The province combo is filled before loadKodya, because the regency query reads the chosen
    // province.
    FillCodeCombo(cmbPropinsi, "k_propinsi");
    loadKodya();
    onSignal(cmbPropinsi, &TColumnComboBox::chosen, this, [this] { loadKodya(); });
    // When a name is typed, choosing a regency still runs the name search, which ignores the
    // regency.
    onSignal(cmbKodya, &TColumnComboBox::chosen, this, [this] { runSearch(); });
}

void TfrmSearchSMU::loadKodya()
{
    // Lists the regencies whose f_kodepropinsi equals column 0 of the chosen province, ordered by
    // code.
    FillColumnCombo(cmbKodya, QStringLiteral("select f_kode, f_nama from k_kabupaten where f_kodepropinsi = :kode order by f_kode"),
                    {{QStringLiteral("kode"), cmbPropinsi->selectedText(0)}});
}

void TfrmSearchSMU::runSearch()
{
    const QString text = edtSearchSMU->text().trimmed();
    const QStringList fields{QStringLiteral("f_nama")};
    // A non-blank name matches the upper-cased name anywhere in it, regardless of province or
    // regency.
    if (!text.isEmpty()) {
        fillGridOdbc(QStringLiteral("select f_kode, f_nama from k_smu where UPPER(f_nama) LIKE :namasmu order by f_kode"),
                     {{QStringLiteral("namasmu"), QLatin1Char('%') + text.toUpper() + QLatin1Char('%')}},
                     QStringLiteral("f_kode"), fields);
        return;
    }
    // With an empty name, lists the schools whose f_kodekabupaten equals column 0 of the chosen
    // regency.
    fillGridOdbc(QStringLiteral("select f_kode, f_nama from k_smu where f_kodekabupaten = :kodekota order by f_kode"),
                 {{QStringLiteral("kodekota"), cmbKodya->selectedText(0)}}, QStringLiteral("f_kode"), fields);
}
