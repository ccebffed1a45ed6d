/*
 * Builds and runs a chain of dependent combo boxes. The constructor creates the parts requested in
 * options_.parts, in the fixed SelectorParts order, inside one of four layouts, then connects each
 * part's choice signal to partChosen. partChosen refills the parts that depend on the choice and
 * emits chosen(part) once. fill(), which the derived chains call after construction, loads every
 * part with filling_ set and ends with refillFromDepartment. That call refills, in order: the
 * years for the programme type, the programmes, the semesters, the teaching modes and the
 * curricula. The getters read the choice back, and choiceParams turns it into statement
 * parameters.
 */
#include "selectors/selectorchain.h"

#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using Part = TSelectorChain::Part;

// An id from a selector's hidden column; none chosen is NULL.
QVariant idParam(const QString &id)
{
    // For example "12" gives the integer 12, and empty text gives a null QVariant.
    return id.isEmpty() ? QVariant() : QVariant(TextToInt(id));
}

// A part, its combo's object name and its default caption.
struct SelectorPart {
    Part part;
    const char *name;
    const char *caption;
};

// The parts in the order they are built and laid out (the order the focus moves in).
constexpr SelectorPart SelectorParts[] = {
    {TSelectorChain::ProgramPendidikan, "cmbProgramPendidikan", "Program Pendidikan"},
    {TSelectorChain::Jurusan, "cmbJurusan", "JURUSAN"},
    {TSelectorChain::Progdi, "cmbProgdi", "PROGRAM STUDI "},
    {TSelectorChain::Kurikulum, "cmbKurikulum", "KURIKULUM"},
    {TSelectorChain::Thakad, "cmbThakad", "Tahun Vevuzova"},
    {TSelectorChain::Semester, "cmbSemester", "Semester"},
    {TSelectorChain::Perkuliahan, "cmbPerkuliahan", "Perkuliahan"},
    {TSelectorChain::Paket, "cmbSemesterMK", "KELAS"},
    {TSelectorChain::Kelas, "cmbKelas", ""},
    {TSelectorChain::Angkatan, "cmbAngkatan", "ANGKATAN"},
    {TSelectorChain::JalurMasuk, "cmbJalurMasuk", "JALUR MASUK"},
};

// The period and the class: the second row of the grid, the box of the header.
constexpr TSelectorChain::Parts PeriodParts = TSelectorChain::Parts(TSelectorChain::Thakad | TSelectorChain::Semester |
                                                                    TSelectorChain::Perkuliahan |
                                                                    TSelectorChain::Paket | TSelectorChain::Kelas);

} // namespace

// A null department id makes "= :jurusan_id" match no row, which leaves the combo empty.
void FillProgdiCombo(TColumnComboBox *cmb, const QString &jurusanId)
{
    FillColumnCombo3(cmb,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, f_namaprogdi from t_progdi where "
                                    "f_jurusan_id = :jurusan_id order by f_kodeprogdi"),
                     {{QStringLiteral("jurusan_id"), idParam(jurusanId)}});
}

void FillKelasCombo(QComboBox *cmb)
{
    cmb->clear();
    // The 26 letters 'A' to 'Z', with 'A' chosen.
    for (char c = 'A'; c <= 'Z'; ++c)
        cmb->addItem(QString(QLatin1Char(c)));
    cmb->setCurrentIndex(0);
}

TSelectorChain::TSelectorChain(const Options &options, QWidget *parent) : QWidget(parent), options_(options)
{
    setObjectName(QStringLiteral("SelectorChain"));
    // Build runs first because connectParts connects only the members that build created.
    build();
    connectParts();
}

void TSelectorChain::build()
{
    switch (options_.layout) {
    case Layout::Row: new QHBoxLayout(this); break;
    case Layout::TwoRows:
    case Layout::Header: new QGridLayout(this); break;
    case Layout::Form: new QFormLayout(this); break;
    }
    layout()->setContentsMargins(0, 0, 0, 0);

    // The grid and the header put where the courses come from before the period.
    const bool split = options_.layout == Layout::TwoRows || options_.layout == Layout::Header;
    // Split layouts take two passes: first every part outside PeriodParts, then the period parts.
    // For example, TwoRows with Jurusan|Thakad places Jurusan in the first pass and Thakad in the
    // second. Row and Form place everything in the first pass, and their second pass is empty.
    const Parts passes[] = {split ? ~PeriodParts : Parts::fromInt(~0), split ? PeriodParts : Parts()};
    for (const Parts pass : passes)
        for (const SelectorPart &entry : SelectorParts) {
            // A part is placed only when it was requested and belongs to this pass.
            if (!(options_.parts & entry.part) || !(pass & entry.part))
                continue;
            QWidget *owner = this;
            if (options_.layout == Layout::Header && (PeriodParts & entry.part)) {
                // The box is created for the first period part placed and reused for the rest.
                if (!periodBox_) {
                    periodBox_ = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
                    new QGridLayout(periodBox_);
                }
                owner = periodBox_;
            }
            place(entry.part, QString::fromLatin1(entry.caption),
                  create(entry.part, QString::fromLatin1(entry.name), owner));
        }

    if (options_.layout == Layout::TwoRows)
        static_cast<QGridLayout *>(layout())->setColumnStretch(std::max(cells_[0], cells_[1]), 1);
    if (periodBox_)
        static_cast<QGridLayout *>(layout())->addWidget(periodBox_, 0, 2, std::max(cells_[0], 1), 1);
}

QComboBox *TSelectorChain::create(Part part, const QString &name, QWidget *owner)
{
    // Each lambda stores the new combo in the member passed by reference, so the getters and
    // connectParts find it.
    auto column = [&](TColumnComboBox *&member) {
        member = new TColumnComboBox(owner, name);
        return member;
    };
    auto plain = [&](QComboBox *&member) {
        member = new QComboBox(owner);
        member->setObjectName(name);
        return member;
    };
    switch (part) {
    case ProgramPendidikan: return column(cmbProgramPendidikan);
    case Jurusan: return column(cmbJurusan);
    case Progdi: return column(cmbProgdi);
    case JalurMasuk: return column(cmbJalurMasuk);
    case Kurikulum: return plain(cmbKurikulum);
    case Angkatan: return plain(cmbAngkatan);
    case Thakad: return plain(cmbThakad);
    case Semester: return plain(cmbSemester);
    case Perkuliahan: return plain(cmbPerkuliahan);
    case Paket: return plain(cmbSemesterMK);
    case Kelas: return plain(cmbKelas);
    }
    return nullptr;
}

// Lays out a selector after its label (none for an empty caption).
void TSelectorChain::place(Part part, const QString &defaultCaption, QWidget *selector)
{
    // A caption given in the options replaces the default one. An empty caption, as Kelas has,
    // gets no label.
    const QString caption = options_.captions.value(part, defaultCaption);
    QLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption, selector->parentWidget());
        // The label is kept so setCaption can change it later.
        captions_.insert(part, label);
    }
    const bool period = bool(PeriodParts & part);
    switch (options_.layout) {
    case Layout::Row: {
        auto *row = static_cast<QHBoxLayout *>(layout());
        if (label)
            row->addWidget(label);
        // Column combos take stretch 2 and plain combos 0.
        row->addWidget(selector, qobject_cast<TColumnComboBox *>(selector) ? 2 : 0);
        // A row short of room squeezes the programme rather than the department, whose
        // code, name, time and campus read together.
        if (part == Jurusan)
            selector->setSizePolicy(QSizePolicy::Minimum, selector->sizePolicy().verticalPolicy());
        break;
    }
    case Layout::TwoRows: {
        auto *grid = static_cast<QGridLayout *>(layout());
        // In TwoRows, cells_[0] counts columns on the course row and cells_[1] on the period row.
        int &col = cells_[period ? 1 : 0];
        if (label)
            grid->addWidget(label, period ? 1 : 0, col++);
        grid->addWidget(selector, period ? 1 : 0, col++);
        break;
    }
    case Layout::Header: {
        auto *grid = static_cast<QGridLayout *>(period ? periodBox_->layout() : layout());
        // In Header, cells_ counts rows instead: [0] in the main grid and [1] in the period box.
        int &row = cells_[period ? 1 : 0];
        if (label)
            grid->addWidget(label, row, 0);
        grid->addWidget(selector, row++, 1);
        break;
    }
    case Layout::Form: {
        auto *form = static_cast<QFormLayout *>(layout());
        if (label) {
            label->setBuddy(selector);
            form->addRow(label, selector);
        } else {
            form->addRow(selector);
        }
        break;
    }
    }
}

void TSelectorChain::connectParts()
{
    if (cmbProgramPendidikan) {
        // With followEveryProgrammeChange, any change of the programme type is followed except
        // while fill() runs. Otherwise only an operator's choice is followed.
        if (options_.followEveryProgrammeChange)
            onSignal(cmbProgramPendidikan, &TColumnComboBox::changed, this, [this] {
                if (!filling_)
                    partChosen(ProgramPendidikan);
            });
        else
            onSignal(cmbProgramPendidikan, &TColumnComboBox::chosen, this, [this] { partChosen(ProgramPendidikan); });
    }
    const std::pair<TColumnComboBox *, Part> columns[] = {{cmbJurusan, Jurusan},
                                                          {cmbProgdi, Progdi},
                                                          {cmbJalurMasuk, JalurMasuk}};
    for (const auto &[combo, part] : columns)
        if (combo)
            onSignal(combo, &TColumnComboBox::chosen, this, [this, part = part] { partChosen(part); });
    const std::pair<QComboBox *, Part> plain[] =
        {{cmbKurikulum, Kurikulum},     {cmbAngkatan, Angkatan}, {cmbThakad, Thakad}, {cmbSemester, Semester},
         {cmbPerkuliahan, Perkuliahan}, {cmbSemesterMK, Paket},  {cmbKelas, Kelas}};
    for (const auto &[combo, part] : plain)
        if (combo)
            onSignal(combo, &QComboBox::activated, this, [this, part = part] { partChosen(part); });
}

void TSelectorChain::partChosen(Part part)
{
    // Cohort semesters depend on programme, cohort and year, so choosing any of these refills
    // them. Other semesters depend only on the programme type, which refillFromDepartment covers.
    const bool byCohort = options_.semesters == Semesters::ByCohort;
    switch (part) {
    case ProgramPendidikan:
    case Jurusan: refillFromDepartment(); break;
    case Progdi:
        refillKurikulum();
        if (byCohort)
            refillSemester();
        break;
    case Angkatan:
    case Thakad:
        if (byCohort)
            refillSemester();
        break;
    default: break;
    }
    // Emitted after the refills, so a listener reads the dependent parts already refreshed.
    Q_EMIT chosen(part);
}

void TSelectorChain::fill()
{
    // The rollback resets filling_ when fill() returns, and also when a filler throws.
    const QScopedValueRollback<bool> filling(filling_, true);
    // The years follow the programme type where the chain has one and starts them nowhere else.
    const bool yearsOfProgramme = cmbProgramPendidikan && !options_.firstYear;
    if (cmbKurikulum && options_.curricula == Curricula::All)
        FillKurikulumCombo(cmbKurikulum);
    if (cmbThakad && !yearsOfProgramme) {
        if (options_.firstYear)
            FillThakadComboFrom(cmbThakad, *options_.firstYear);
        else
            FillThakadCombo(cmbThakad);
    }
    if (cmbAngkatan)
        FillCohortYearCombo(cmbAngkatan);
    // With a programme combo, refillFromDepartment fills the teaching modes.
    if (cmbPerkuliahan && !cmbProgramPendidikan)
        FillPerkuliahanCombo(cmbPerkuliahan);
    if (cmbSemesterMK)
        FillNumberCombo(cmbSemesterMK);
    if (cmbKelas)
        FillKelasCombo(cmbKelas);
    if (cmbJalurMasuk)
        FillCodeCombo(cmbJalurMasuk, QStringLiteral("k_jalurmasuk"));
    // The programme and department combos are filled before refillFromDepartment because it reads
    // both.
    if (cmbProgramPendidikan)
        FillCodeCombo(cmbProgramPendidikan, QStringLiteral("k_programpendidikan"));
    if (cmbJurusan)
        FillJurusanCombo(cmbJurusan);
    refillFromDepartment();
}

void TSelectorChain::refillFromDepartment()
{
    // Years follow the programme type only when no first year is fixed.
    if (cmbProgramPendidikan && cmbThakad && !options_.firstYear)
        FillThakadComboByProgramme(cmbThakad, programmeType());
    // Programmes come before semesters and curricula: refillKurikulum reads progdiId, and cohort
    // semesters read the year refilled just above.
    if (cmbProgdi)
        FillProgdiCombo(cmbProgdi, jurusanId());
    refillSemester();
    // A programme type starts its teaching modes anew.
    if (cmbProgramPendidikan && cmbPerkuliahan)
        FillPerkuliahanCombo(cmbPerkuliahan);
    refillKurikulum();
}

void TSelectorChain::refillSemester()
{
    if (!cmbSemester)
        return;
    if (options_.semesters == Semesters::ByCohort)
        FillCohortSemesterCombo(cmbSemester, programmeType(), angkatan(), thakad());
    else
        FillSemesterComboByProgramme(cmbSemester, programmeType());
}

void TSelectorChain::refillKurikulum()
{
    // Only per-programme curricula are refilled; with Curricula::All, fill() loaded them once.
    if (!cmbKurikulum || options_.curricula != Curricula::OfProgramme)
        return;
    // No programme chosen binds NULL, so the list comes back empty.
    FillComboFromSQL(cmbKurikulum,
                     QStringLiteral("select distinct f_kurikulum from t_matakuliah where f_progdi_id = :progdi_id "
                                    "order by f_kurikulum"),
                     {{QStringLiteral("progdi_id"), idParam(progdiId())}});
}

// Sets a stored choice in cascade order without emitting chosen(). If the curriculum text is not
// found, findText gives -1 and the curriculum selection is cleared.
void TSelectorChain::choose(const QString &jurusanId, const QString &progdiId, const QString &kurikulum)
{
    if (cmbJurusan)
        cmbJurusan->selectByKey(jurusanId);
    refillFromDepartment();
    if (cmbProgdi) {
        cmbProgdi->selectByKey(progdiId);
        refillKurikulum();
    }
    if (cmbKurikulum)
        cmbKurikulum->setCurrentIndex(cmbKurikulum->findText(kurikulum, Qt::MatchExactly));
}

void TSelectorChain::chooseActivePeriod()
{
    // The active period is read by the current programme type; with no row, nothing changes.
    const Dataset rs = readNativeRow(QStringLiteral(
                                         "select * from t_periodeaktif where f_programpendidikan = :programpendidikan"),
                                     {{QStringLiteral("programpendidikan"), programmeType()}});
    if (rs.IsEmpty())
        return;
    if (cmbThakad)
        cmbThakad->setCurrentIndex(cmbThakad->findText(rs.FieldByName(QStringLiteral("f_thakad")).asString()));
    // Semester numbers are 1-based and indexes 0-based: semester 2 selects index 1. The same
    // applies to the teaching mode below.
    if (cmbSemester)
        cmbSemester->setCurrentIndex(int(rs.FieldByName(QStringLiteral("f_semester")).asInteger()) - 1);
    if (cmbPerkuliahan)
        cmbPerkuliahan->setCurrentIndex(int(rs.FieldByName(QStringLiteral("f_perkuliahan")).asInteger()) - 1);
}

void TSelectorChain::setCaption(Part part, const QString &text)
{
    if (QLabel *label = captions_.value(part))
        label->setText(text);
}

QString TSelectorChain::programmeType() const
{
    // Programme type comes from the programme combo's column 0, else from the department combo's
    // column 5, else from the options.
    if (cmbProgramPendidikan)
        return cmbProgramPendidikan->selectedText(0);
    if (cmbJurusan)
        return cmbJurusan->selectedText(5);
    return options_.programmeType;
}

QString TSelectorChain::jurusanId() const
{
    return cmbJurusan ? cmbJurusan->selectedText(0) : QString();
}

QString TSelectorChain::progdiId() const
{
    return cmbProgdi ? cmbProgdi->selectedText(0) : QString();
}

QString TSelectorChain::kurikulum() const
{
    return cmbKurikulum ? cmbKurikulum->currentText() : QString();
}

QString TSelectorChain::angkatan() const
{
    return cmbAngkatan ? cmbAngkatan->currentText() : QString();
}

QString TSelectorChain::jalurMasuk() const
{
    return cmbJalurMasuk ? cmbJalurMasuk->selectedText(0) : QString();
}

QString TSelectorChain::thakad() const
{
    return cmbThakad ? cmbThakad->currentText() : QString();
}

int TSelectorChain::semester() const
{
    // Index plus 1, so no selection (-1) also gives 0, as does a chain without a semester combo.
    return cmbSemester ? cmbSemester->currentIndex() + 1 : 0;
}

int TSelectorChain::perkuliahan() const
{
    return cmbPerkuliahan ? cmbPerkuliahan->currentIndex() + 1 : 0;
}

QString TSelectorChain::paket() const
{
    return cmbSemesterMK ? cmbSemesterMK->currentText() : QString();
}

QString TSelectorChain::kelas() const
{
    return cmbKelas ? cmbKelas->currentText() : QString();
}

StatementParams TSelectorChain::choiceParams(const QStringList &names) const
{
    // Each entry holds a name, the selector pointer (null when the part is absent) and the value,
    // which is computed even for absent parts.
    const std::tuple<const char *, const void *, QVariant> values[] = {
        {"jurusan_id", cmbJurusan, idParam(jurusanId())},
        {"progdi_id", cmbProgdi, idParam(progdiId())},
        {"kurikulum", cmbKurikulum, kurikulum()},
        {"thakad", cmbThakad, thakad()},
        {"semester", cmbSemester, semester()},
        {"perkuliahan", cmbPerkuliahan, perkuliahan()},
        {"kelas", cmbKelas, kelas()},
        {"semestermk", cmbSemesterMK, paket()},
    };
    StatementParams p;
    for (const auto &[name, selector, value] : values)
        if (selector && names.contains(QLatin1String(name)))
            p.append({QString::fromLatin1(name), value});
    return p;
}
