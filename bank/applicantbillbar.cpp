#include "bank/applicantbillbar.h"

#include "platform/admissionheader.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QLabel>

void ApplicantBillBar::build(QWidget *owner, QFormLayout *form)
{
    txtAngkatan = new QLabel(AdmissionYear(), owner);
    txtAngkatan->setObjectName(QStringLiteral("txtAngkatan"));
    form->addRow(QStringLiteral("Tahun :"), txtAngkatan);
    auto combo = [&](TColumnComboBox *&cmb, const char *name, const QString &label, const QString &sql) {
        cmb = new TColumnComboBox(owner, QString::fromLatin1(name));
        FillColumnCombo(cmb, sql);
        form->addRow(label, cmb);
    };
    combo(cmbKelompokStudi, "cmbKelompokStudi", QStringLiteral("BIDANG STUDI"),
          QStringLiteral("select f_kode, f_nama from t_kelompokstudi order by f_kode"));
    combo(cmbJalurMasuk, "cmbJalurMasuk", QStringLiteral("JALUR MASUK"),
          QStringLiteral("select f_kode, f_nama from k_jalurmasuk order by f_kode"));
    combo(cmbLokasiDaftar, "cmbLokasiDaftar", QStringLiteral("LOKASI DAFTAR"),
          QStringLiteral("select f_kode, f_nama from k_lokasipendaftaran order by f_kode"));
}

StatementParams ApplicantBillBar::params(const QString &placeName) const
{
    return {{QStringLiteral("angkatan"), txtAngkatan->text()},
            {QStringLiteral("kelompokstudi"), cmbKelompokStudi->selectedText(0)},
            {QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)},
            {placeName, cmbLokasiDaftar->selectedText(0)}};
}

QString paymentDateToday()
{
    return Now().date().toString(QStringLiteral("dd/MM/yyyy"));
}
