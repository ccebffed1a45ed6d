#include "selectors/filterbar.h"

#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// An id from a selector's hidden column; none chosen is NULL.
QVariant idParam(const QString &id)
{
    return id.isEmpty() ? QVariant() : QVariant(TextToInt(id));
}
} // namespace

void FillProgdiCombo(TColumnComboBox *cmb, const QString &jurusanId)
{
    FillColumnCombo3(cmb,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where "
                                    "f_jurusan_id = :jurusan_id order by f_kodeprogdi"),
                     {{QStringLiteral("jurusan_id"), idParam(jurusanId)}});
}

TAcademicFilterBar::TAcademicFilterBar(Parts parts, QWidget *parent) : QWidget(parent), row_(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("AcademicFilterBar"));
    row_->setContentsMargins(0, 0, 0, 0);
    if (parts & Jurusan) {
        cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
        addLabel(Jurusan, QStringLiteral("JURUSAN"));
        row_->addWidget(cmbJurusan, 2);
    }
    if (parts & Progdi) {
        cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
        addLabel(Progdi, QStringLiteral("PROGRAM STUDI "));
        row_->addWidget(cmbProgdi, 2);
    }
    if (parts & Kurikulum)
        cmbKurikulum = addPlain(Kurikulum, "cmbKurikulum", QStringLiteral("KURIKULUM"));
    if (parts & Thakad)
        cmbThakad = addPlain(Thakad, "cmbThakad", QStringLiteral("TAHUN AKADEMIK"));
    if (parts & Semester)
        cmbSemester = addPlain(Semester, "cmbSemester", QStringLiteral("SEMESTER"));
    if (parts & Angkatan)
        cmbAngkatan = addPlain(Angkatan, "cmbAngkatan", QStringLiteral("ANGKATAN"));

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

void TAcademicFilterBar::addLabel(Part part, const QString &text)
{
    auto *label = new QLabel(text, this);
    captions_.insert(part, label);
    row_->addWidget(label);
}

QComboBox *TAcademicFilterBar::addPlain(Part part, const char *name, const QString &label)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    addLabel(part, label);
    row_->addWidget(c);
    return c;
}

void TAcademicFilterBar::setCaption(Part part, const QString &text)
{
    if (QLabel *label = captions_.value(part))
        label->setText(text);
}

void TAcademicFilterBar::choose(const QString &jurusanId, const QString &progdiId, const QString &kurikulum)
{
    if (cmbJurusan)
        cmbJurusan->selectByKey(jurusanId);
    refillProgdi();
    if (cmbProgdi)
        cmbProgdi->selectByKey(progdiId);
    if (cmbKurikulum)
        cmbKurikulum->setCurrentIndex(cmbKurikulum->findText(kurikulum, Qt::MatchExactly));
}

StatementParams TAcademicFilterBar::params() const
{
    StatementParams p;
    if (cmbJurusan)
        p.append({QStringLiteral("jurusan_id"), idParam(jurusanId())});
    if (cmbProgdi)
        p.append({QStringLiteral("progdi_id"), idParam(progdiId())});
    if (cmbKurikulum)
        p.append({QStringLiteral("kurikulum"), kurikulum()});
    return p;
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
