#include "selectors/periodheader.h"

#include "platform/columncombo.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

QComboBox *plainCombo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

TPeriodHeader::TPeriodHeader(QWidget *parent, int parts, Semesters semesters)
    : QWidget(parent), semesters_(semesters)
{
    setObjectName(QStringLiteral("PeriodHeader"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    auto add = [&](const QString &label, QWidget *w) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(w, row++, 1);
    };
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    add(QStringLiteral("JURUSAN"), cmbJurusan);
    if (parts & Progdi) {
        cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
        add(QStringLiteral("PROGDI"), cmbProgdi);
    }
    if (parts & Angkatan) {
        cmbAngkatan = plainCombo(this, "cmbAngkatan");
        add(QStringLiteral("ANGKATAN"), cmbAngkatan);
    }
    if (parts & JalurMasuk) {
        cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
        add(QStringLiteral("JALUR MASUK"), cmbJalurMasuk);
    }
    auto *period = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *pl = new QGridLayout(period);
    cmbThakad = plainCombo(period, "cmbThakad");
    cmbSemester = plainCombo(period, "cmbSemester");
    pl->addWidget(new QLabel(QStringLiteral("Tahun Vevuzova"), period), 0, 0);
    pl->addWidget(cmbThakad, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Semester"), period), 1, 0);
    pl->addWidget(cmbSemester, 1, 1);
    if (parts & Perkuliahan) {
        cmbPerkuliahan = plainCombo(period, "cmbPerkuliahan");
        pl->addWidget(new QLabel(QStringLiteral("Perkuliahan"), period), 2, 0);
        pl->addWidget(cmbPerkuliahan, 2, 1);
    }
    grid->addWidget(period, 0, 2, std::max(row, 1), 1);

    connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] {
        departmentChosen();
        Q_EMIT departmentChanged();
    });
    if (cmbProgdi)
        connect(cmbProgdi, &TColumnComboBox::chosen, this, [this] {
            if (semesters_ == Semesters::ByCohort)
                refillSemester();
            Q_EMIT programmeChanged();
        });
    if (cmbAngkatan)
        connect(cmbAngkatan, &QComboBox::activated, this, [this] {
            if (semesters_ == Semesters::ByCohort)
                refillSemester();
            Q_EMIT cohortChanged();
        });
    connect(cmbThakad, &QComboBox::activated, this, [this] {
        if (semesters_ == Semesters::ByCohort)
            refillSemester();
        Q_EMIT yearChanged();
    });
}

void TPeriodHeader::fill()
{
    if (cmbAngkatan)
        FillCohortYearCombo(cmbAngkatan);
    FillThakadCombo(cmbThakad);
    if (cmbPerkuliahan)
        FillPerkuliahanCombo(cmbPerkuliahan);
    if (cmbJalurMasuk)
        FillColumnCombo(cmbJalurMasuk, QStringLiteral("select f_kode, f_nama from k_jalurmasuk order by f_kode"));
    FillJurusanCombo(cmbJurusan);
    departmentChosen();
}

void TPeriodHeader::departmentChosen()
{
    if (cmbProgdi)
        FillColumnCombo3(cmbProgdi,
                         QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where f_jurusan_id = "
                                        ":jurusan_id order by f_kodeprogdi"),
                         {{QStringLiteral("jurusan_id"), jurusanId().toInt()}});
    refillSemester();
}

void TPeriodHeader::refillSemester()
{
    if (semesters_ == Semesters::ByCohort)
        FillCohortSemesterCombo(cmbSemester, programmeType(), angkatan(), thakad());
    else
        FillSemesterComboByProgramme(cmbSemester, programmeType());
}

QString TPeriodHeader::jurusanId() const { return cmbJurusan->selectedText(0); }
QString TPeriodHeader::programmeType() const { return cmbJurusan->selectedText(5); }

QString TPeriodHeader::progdiId() const
{
    const QString id = cmbProgdi ? cmbProgdi->selectedText(0).trimmed() : QString();
    return id.isEmpty() ? QStringLiteral("0") : id;
}

QString TPeriodHeader::thakad() const { return cmbThakad->currentText(); }
int TPeriodHeader::semester() const { return cmbSemester->currentIndex() + 1; }
int TPeriodHeader::perkuliahan() const { return cmbPerkuliahan ? cmbPerkuliahan->currentIndex() + 1 : 1; }
QString TPeriodHeader::angkatan() const { return cmbAngkatan ? cmbAngkatan->currentText() : QString(); }
QString TPeriodHeader::jalurMasuk() const { return cmbJalurMasuk ? cmbJalurMasuk->selectedText(0) : QString(); }

StatementParams TPeriodHeader::params(const QStringList &names) const
{
    const StatementParams all = {{QStringLiteral("thakad"), thakad()},
                                 {QStringLiteral("semester"), semester()},
                                 {QStringLiteral("jurusan_id"), jurusanId().toInt()},
                                 {QStringLiteral("progdi_id"), progdiId().toInt()},
                                 {QStringLiteral("angkatan"), angkatan()},
                                 {QStringLiteral("jalurmasuk"), jalurMasuk()},
                                 {QStringLiteral("perkuliahan"), perkuliahan()}};
    StatementParams p;
    for (const auto &param : all)
        if (names.contains(param.first))
            p.append(param);
    return p;
}
