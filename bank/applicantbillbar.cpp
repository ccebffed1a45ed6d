/*
 * Builds the shared selection rows of the applicant bill windows and turns their current choices
 * into statement parameters. `build` must run before `params`, which reads the controls it
 * creates.
 */
#include "bank/applicantbillbar.h"

#include "platform/admissionheader.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QLabel>

void ApplicantBillBar::build(QWidget *owner, QFormLayout *form)
{
    txtAngkatan = new QLabel(AdmissionYear(), owner);
    txtAngkatan->setObjectName(QStringLiteral("txtAngkatan"));
    form->addRow(QStringLiteral("Tahun :"), txtAngkatan);
    // `cmb` is taken by reference, so each call sets the struct's own pointer as well as adding
    // the filled row.
    auto combo = [&](TColumnComboBox *&cmb, const char *name, const QString &label, const char *table) {
        cmb = new TColumnComboBox(owner, QString::fromLatin1(name));
        FillCodeCombo(cmb, QString::fromLatin1(table));
        form->addRow(label, cmb);
    };
    combo(cmbKelompokStudi, "cmbKelompokStudi", QStringLiteral("BIDANG STUDI"), "t_kelompokstudi");
    combo(cmbJalurMasuk, "cmbJalurMasuk", QStringLiteral("JALUR MASUK"), "k_jalurmasuk");
    combo(cmbLokasiDaftar, "cmbLokasiDaftar", QStringLiteral("LOKASI DAFTAR"), "k_lokasipendaftaran");
}

StatementParams ApplicantBillBar::params(const QString &placeName) const
{
    // The place parameter's name comes from the caller. Every combo sends column 0, its code, not
    // the shown text.
    return {{QStringLiteral("angkatan"), txtAngkatan->text()},
            {QStringLiteral("kelompokstudi"), cmbKelompokStudi->selectedText(0)},
            {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)},
            {placeName, cmbLokasiDaftar->selectedText(0)}};
}

QString paymentDateToday()
{
    // Day and month are zero-padded, so day 5 of month 3 gives "05/03/" and then the year.
    return Now().date().toString(QStringLiteral("dd/MM/yyyy"));
}
