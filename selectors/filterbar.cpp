#include "selectors/filterbar.h"

#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

void FillProgdiCombo(TColumnComboBox *cmb, const QString &jurusanId)
{
    FillColumnCombo3(cmb,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where "
                                    "f_jurusan_id = :jurusan_id order by f_kodeprogdi"),
                     {{QStringLiteral("jurusan_id"), jurusanId.isEmpty() ? QVariant() : QVariant(TextToInt(jurusanId))}});
}

TAcademicFilterBar::TAcademicFilterBar(Parts parts, QWidget *parent) : QWidget(parent), row_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("AcademicFilterBar"));
    row_->setContentsMargins(0, 0, 0, 0);
    auto label = [this](const QString &text) { row_->addWidget(new QLabel(text, this)); };
    if (parts & Jurusan) {
        cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
        label(QStringLiteral("JURUSAN"));
        row_->addWidget(cmbJurusan, 2);
    }
    if (parts & Progdi) {
        cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
        label(QStringLiteral("PROGRAM STUDI "));
        row_->addWidget(cmbProgdi, 2);
    }
    if (parts & Kurikulum)
        cmbKurikulum = addPlain("cmbKurikulum", QStringLiteral("KURIKULUM"));
    if (parts & Thakad)
        cmbThakad = addPlain("cmbThakad", QStringLiteral("TAHUN AKADEMIK"));
    if (parts & Semester)
        cmbSemester = addPlain("cmbSemester", QStringLiteral("SEMESTER"));
    if (parts & Angkatan)
        cmbAngkatan = addPlain("cmbAngkatan", QStringLiteral("ANGKATAN"));

    if (cmbKurikulum)
        FillKurikulumCombo(cmbKurikulum);
    if (cmbThakad)
        FillThakadCombo(cmbThakad);
    if (cmbAngkatan)
        FillCohortYearCombo(cmbAngkatan);
    if (cmbJurusan)
        FillJurusanCombo(cmbJurusan);
    refillProgdi();

    if (cmbJurusan)
        onSignal(cmbJurusan, &TColumnComboBox::chosen, this, [this] {
            refillProgdi();
            Q_EMIT changed();
        });
    if (cmbProgdi)
        onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { Q_EMIT changed(); });
    for (QComboBox *c : {cmbKurikulum, cmbThakad, cmbSemester, cmbAngkatan})
        if (c)
            onSignal(c, &QComboBox::activated, this, [this] { Q_EMIT changed(); });
}

QComboBox *TAcademicFilterBar::addPlain(const char *name, const QString &label)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    row_->addWidget(new QLabel(label, this));
    row_->addWidget(c);
    return c;
}

void TAcademicFilterBar::refillProgdi()
{
    if (cmbProgdi)
        FillProgdiCombo(cmbProgdi, jurusanId());
    if (cmbSemester)
        FillSemesterComboByProgramme(cmbSemester, programmeType());
}

QString TAcademicFilterBar::jurusanId() const
{
    return cmbJurusan ? cmbJurusan->selectedText(0) : QString();
}

QString TAcademicFilterBar::programmeType() const
{
    return cmbJurusan ? cmbJurusan->selectedText(5) : QString();
}

QString TAcademicFilterBar::progdiId() const
{
    return cmbProgdi ? cmbProgdi->selectedText(0) : QString();
}

QString TAcademicFilterBar::kurikulum() const
{
    return cmbKurikulum ? cmbKurikulum->currentText() : QString();
}
