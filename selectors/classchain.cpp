#include "selectors/classchain.h"

#include "database/sqlparams.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "selectors/filterbar.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

void FillKelasCombo(QComboBox *cmb)
{
    cmb->clear();
    for (char c = 'A'; c <= 'Z'; ++c)
        cmb->addItem(QString(QLatin1Char(c)));
    cmb->setCurrentIndex(0);
}

TClassChain::TClassChain(Parts parts, QWidget *parent) : QWidget(parent), grid_(new QGridLayout(this))
{
    setObjectName(QStringLiteral("ClassChain"));
    grid_->setContentsMargins(0, 0, 0, 0);
    // First row: where the courses come from; second row: the period and the class.
    if (parts & Jurusan) {
        cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
        addLabelled(Jurusan, cmbJurusan, QStringLiteral("JURUSAN"), 0);
    }
    if (parts & Progdi) {
        cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
        addLabelled(Progdi, cmbProgdi, QStringLiteral("PROGRAM STUDI "), 0);
    }
    if (parts & Kurikulum)
        cmbKurikulum = addPlain(Kurikulum, "cmbKurikulum", QStringLiteral("KURIKULUM"), 0);
    if (parts & Thakad)
        cmbThakad = addPlain(Thakad, "cmbThakad", QStringLiteral("Tahun Vevuzova"), 1);
    if (parts & Semester)
        cmbSemester = addPlain(Semester, "cmbSemester", QStringLiteral("Sem / Cawu"), 1);
    if (parts & Perkuliahan)
        cmbPerkuliahan = addPlain(Perkuliahan, "cmbPerkuliahan", QStringLiteral("Perkuliahan"), 1);
    if (parts & Paket)
        cmbSemesterMK = addPlain(Paket, "cmbSemesterMK", QStringLiteral("KELAS"), 1);
    if (parts & Kelas)
        cmbKelas = addPlain(Kelas, "cmbKelas", QString(), 1);
    grid_->setColumnStretch(std::max(cols_[0], cols_[1]), 1);

    if (cmbThakad)
        FillThakadCombo(cmbThakad);
    if (cmbPerkuliahan)
        FillPerkuliahanCombo(cmbPerkuliahan);
    if (cmbSemesterMK)
        FillNumberCombo(cmbSemesterMK);
    if (cmbKelas)
        FillKelasCombo(cmbKelas);
    if (cmbJurusan)
        FillJurusanCombo(cmbJurusan);
    refillFromJurusan();

    if (cmbJurusan)
        onSignal(cmbJurusan, &TColumnComboBox::chosen, this, [this] {
            refillFromJurusan();
            Q_EMIT changed(Jurusan);
        });
    if (cmbProgdi)
        onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] {
            refillKurikulum();
            Q_EMIT changed(Progdi);
        });
    const std::pair<QComboBox *, Part> plain[] = {{cmbKurikulum, Kurikulum},     {cmbThakad, Thakad},
                                                  {cmbSemester, Semester},       {cmbPerkuliahan, Perkuliahan},
                                                  {cmbSemesterMK, Paket},        {cmbKelas, Kelas}};
    for (const auto &[combo, part] : plain)
        if (combo)
            onSignal(combo, &QComboBox::activated, this, [this, part = part] { Q_EMIT changed(part); });
}

void TClassChain::addLabelled(Part part, QWidget *w, const QString &label, int row)
{
    int &col = cols_[row];
    if (!label.isEmpty()) {
        auto *l = new QLabel(label, this);
        captions_.insert(part, l);
        grid_->addWidget(l, row, col++);
    }
    grid_->addWidget(w, row, col++);
}

QComboBox *TClassChain::addPlain(Part part, const char *name, const QString &label, int row)
{
    auto *c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    addLabelled(part, c, label, row);
    return c;
}

void TClassChain::setCaption(Part part, const QString &text)
{
    if (QLabel *label = captions_.value(part))
        label->setText(text);
}

void TClassChain::refillFromJurusan()
{
    if (cmbProgdi)
        FillProgdiCombo(cmbProgdi, jurusanId());
    if (cmbSemester)
        FillSemesterComboByProgramme(cmbSemester, programmeType());
    refillKurikulum();
}

void TClassChain::refillKurikulum()
{
    if (!cmbKurikulum)
        return;
    const QString progdi = progdiId();
    FillComboFromSQL(cmbKurikulum,
                     QStringLiteral("select distinct f_kurikulum from t_matakuliah where f_progdi_id = :progdi_id "
                                    "order by f_kurikulum"),
                     {{QStringLiteral("progdi_id"), progdi.isEmpty() ? QVariant() : QVariant(TextToInt(progdi))}});
}

QString TClassChain::jurusanId() const
{
    return cmbJurusan ? cmbJurusan->selectedText(0) : QString();
}

QString TClassChain::programmeType() const
{
    return cmbJurusan ? cmbJurusan->selectedText(5) : QString();
}

QString TClassChain::progdiId() const
{
    return cmbProgdi ? cmbProgdi->selectedText(0) : QString();
}

QString TClassChain::kurikulum() const
{
    return cmbKurikulum ? cmbKurikulum->currentText() : QString();
}

QString TClassChain::thakad() const
{
    return cmbThakad ? cmbThakad->currentText() : QString();
}

int TClassChain::semester() const
{
    return cmbSemester ? cmbSemester->currentIndex() + 1 : 0;
}

int TClassChain::perkuliahan() const
{
    return cmbPerkuliahan ? cmbPerkuliahan->currentIndex() + 1 : 0;
}

QString TClassChain::paket() const
{
    return cmbSemesterMK ? cmbSemesterMK->currentText() : QString();
}

QString TClassChain::kelas() const
{
    return cmbKelas ? cmbKelas->currentText() : QString();
}

StatementParams TClassChain::params(const QString &sql) const
{
    auto id = [](const QString &text) { return text.isEmpty() ? QVariant() : QVariant(TextToInt(text)); };
    StatementParams p;
    if (cmbJurusan)
        p.append({QStringLiteral("jurusan_id"), id(jurusanId())});
    if (cmbProgdi)
        p.append({QStringLiteral("progdi_id"), id(progdiId())});
    if (cmbKurikulum)
        p.append({QStringLiteral("kurikulum"), kurikulum()});
    if (cmbThakad)
        p.append({QStringLiteral("thakad"), thakad()});
    if (cmbSemester)
        p.append({QStringLiteral("semester"), semester()});
    if (cmbPerkuliahan)
        p.append({QStringLiteral("perkuliahan"), perkuliahan()});
    if (cmbKelas)
        p.append({QStringLiteral("kelas"), kelas()});
    if (cmbSemesterMK)
        p.append({QStringLiteral("semestermk"), paket()});
    const QStringList named = parseNamedParams(sql, QStringLiteral("$")).occurrences;
    p.removeIf([&named](const auto &param) { return !named.contains(param.first); });
    return p;
}
