/*
 * Edits the deadlines of mark entry for one period: the opening and closing dates of UTS and UAS
 * entry and the date from which students may browse marks. A selector chain of education
 * programme, academic year, semester and teaching mode picks the period. Each choice reloads the
 * five date pickers from the matching t_batasinputnilai row, and the grid from every row of the
 * programme. Simpan checks the two ranges, hands all values to fn_prosesbatasinputnilai and
 * reloads the list.
 */
#include "grades/unitBatasInputNilai.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/selectorchain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList batasHeaders()
{
    return {QStringLiteral("NO"),         QStringLiteral("ID"),         QStringLiteral("PERIODE"),
            QStringLiteral("SEMESTER"),   QStringLiteral("MULAI UTS "), QStringLiteral("AKHIR UTS "),
            QStringLiteral("MULAI UAS "), QStringLiteral("AKHIR UAS ")};
}

QDateEdit *datePicker(QWidget *parent, const char *name)
{
    return new TDatePicker(parent, QString::fromLatin1(name));
}

QString dateText(const QDateEdit *d)
{
    // The save sends dates as text in day/month/four-digit-year order, with two digits for the day
    // and the month.
    return d->date().toString(QStringLiteral("dd/MM/yyyy"));
}

// One titled box per exam: the opening date as BUKA and the closing date as TUTUP.
QGroupBox *pair(QWidget *parent, const QString &title, QDateEdit *open, QDateEdit *close)
{
    auto *box = new QGroupBox(title, parent);
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("BUKA"), open);
    form->addRow(QStringLiteral("TUTUP"), close);
    return box;
}

} // namespace

TfrmBatasInputNilai::TfrmBatasInputNilai(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmBatasInputNilai", QStringLiteral("Batas Input Nilai Semester"));
    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto *left = new QVBoxLayout;
    body->addLayout(left);

    TSelectorChain::Options period;
    period.parts = TSelectorChain::ProgramPendidikan | TSelectorChain::Thakad | TSelectorChain::Semester |
                   TSelectorChain::Perkuliahan;
    period.layout = TSelectorChain::Layout::Form;
    Period = new TSelectorChain(period, this);
    cmbProgramPendidikan = Period->cmbProgramPendidikan;
    cmbThakad = Period->cmbThakad;
    cmbSemester = Period->cmbSemester;
    cmbPerkuliahan = Period->cmbPerkuliahan;
    left->addWidget(Period);

    edtTglBukaUTS = datePicker(this, "edtTglBukaUTS");
    edtTglTutupUTS = datePicker(this, "edtTglTutupUTS");
    edtTglBukaUAS = datePicker(this, "edtTglBukaUAS");
    edtTglTutupUAS = datePicker(this, "edtTglTutupUAS");
    edtMulaiBrowseMhs = datePicker(this, "edtMulaiBrowseMhs");
    // A fixed default for the browse-start date. Unlike the other four pickers, it is not reset to
    // today on each load, so it keeps the last value shown when a period has no row or its field
    // is NULL.
    edtMulaiBrowseMhs->setDate(QDate(2006, 2, 22));
    left->addWidget(pair(this, QStringLiteral(" U T S "), edtTglBukaUTS, edtTglTutupUTS));
    left->addWidget(pair(this, QStringLiteral(" U A S "), edtTglBukaUAS, edtTglTutupUAS));
    auto *browse = new QGroupBox(QStringLiteral("Mulai Browse Nilai Mahasiswa"), this);
    (new QVBoxLayout(browse))->addWidget(edtMulaiBrowseMhs);
    left->addWidget(browse);

    auto *buttons = new QHBoxLayout;
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Tutup"));
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    left->addLayout(buttons);
    left->addStretch();

    Grid = new TStringGrid(this);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->addWidget(Grid, 1);

    ResetBatasGrid();
    const QDate today = workstationClock().today();
    // Today is set here and again on each load, as the value shown for a period without a stored
    // date.
    for (QDateEdit *d : {edtTglBukaUTS, edtTglTutupUTS, edtTglBukaUAS, edtTglTutupUAS})
        d->setDate(today);

    // A new education programme first moves the chain to its active period, and then the row of
    // that period is read; any other part just reloads.
    onSignal(Period, &TSelectorChain::chosen, this, [this](TSelectorChain::Part part) {
        if (part == TSelectorChain::ProgramPendidikan)
            Period->chooseActivePeriod();
        LoadBatasInputNilaiRow();
    });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Simpan(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);

    Period->fill();
    Period->chooseActivePeriod();
    LoadBatasInputNilaiRow();
}

void TfrmBatasInputNilai::ResetBatasGrid()
{
    Grid->ResetGrid(batasHeaders());
    Grid->setColWidth(1, 0);
}

void TfrmBatasInputNilai::LoadBatasList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_batasinputnilai_id");
    fill.fields = {{QStringLiteral("f_thakad"), 2},        {QStringLiteral("f_semester"), 3},
                   {QStringLiteral("f_batasawaluts"), 4},  {QStringLiteral("f_batasakhiruts"), 5},
                   {QStringLiteral("f_batasawaluas"), 6},  {QStringLiteral("f_batasakhiruas"), 7}};
    // The list shows every period of the chosen education programme, not just the selected one,
    // ordered by year, semester and teaching mode.
    fillNative(Grid, batasHeaders(),
               QStringLiteral("select * from t_batasinputnilai where f_programpendidikan = :programpendidikan order "
                              "by f_thakad, f_semester, f_perkuliahan"),
               {{QStringLiteral("programpendidikan"), cmbProgramPendidikan->selectedText(0)}}, fill);
}

void TfrmBatasInputNilai::LoadBatasInputNilaiRow()
{
    const QDate today = workstationClock().today();
    // The pickers are reset to today first, so NULL fields or a missing row show today rather than
    // the previous period's dates.
    for (QDateEdit *d : {edtTglBukaUTS, edtTglTutupUTS, edtTglBukaUAS, edtTglTutupUAS})
        d->setDate(today);
    const Dataset rs = readNativeRow(
        QStringLiteral("select * from t_batasinputnilai where (f_thakad, f_semester, f_perkuliahan, "
                       "f_programpendidikan) = (:thakad, :semester, :perkuliahan, :programpendidikan)"),
        {{QStringLiteral("thakad"), cmbThakad->currentText()},
         {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
         {QStringLiteral("perkuliahan"), cmbPerkuliahan->currentIndex() + 1},
         {QStringLiteral("programpendidikan"), cmbProgramPendidikan->selectedText(0)}});
    if (rs.IsEmpty()) {
        // A missing row is only announced; the list below is still loaded.
        ShowMsg(QStringLiteral("Batas Input Nilai Belum Ada, Silahkan DiUbah "), 1);
    } else {
        const std::pair<QDateEdit *, const char *> dates[] = {{edtTglBukaUTS, "f_batasawaluts"},
                                                              {edtTglTutupUTS, "f_batasakhiruts"},
                                                              {edtTglBukaUAS, "f_batasawaluas"},
                                                              {edtTglTutupUAS, "f_batasakhiruas"},
                                                              {edtMulaiBrowseMhs, "f_bukamhs"}};
        for (const auto &[edit, field] : dates) {
            const Field f = rs.FieldByName(QString::fromLatin1(field));
            // A NULL field leaves its picker at today, or, for the browse start, at its last
            // value.
            if (!f.isNull())
                edit->setDate(f.asDate());
        }
    }
    LoadBatasList();
}

void TfrmBatasInputNilai::Simpan()
{
    // Opening must be strictly before closing: the same day for both is refused, and the focus
    // goes to the closing date.
    if (edtTglBukaUTS->date() >= edtTglTutupUTS->date()) {
        ShowMsg(QStringLiteral("Tanggal Tutup UTS Salah"), 0);
        edtTglTutupUTS->setFocus();
        return;
    }
    // The UAS range is checked only after the UTS one passes, so at most one warning shows per
    // click.
    if (edtTglBukaUAS->date() >= edtTglTutupUAS->date()) {
        ShowMsg(QStringLiteral("Tanggal Tutup UAS Salah"), 0);
        edtTglTutupUAS->setFocus();
        return;
    }
    // All nine values go through one function call; semester and teaching mode are sent as text
    // and cast with cint2 inside the select.
    execNative(QStringLiteral("select fn_prosesbatasinputnilai(:thakad, cint2(:semester), cint2(:perkuliahan), "
                              ":awaluts, :akhiruts, :awaluas, :akhiruas, :programpendidikan, :mulaimhs)"),
               {{QStringLiteral("thakad"), cmbThakad->currentText()},
                {QStringLiteral("semester"), QString::number(cmbSemester->currentIndex() + 1)},
                {QStringLiteral("perkuliahan"), QString::number(cmbPerkuliahan->currentIndex() + 1)},
                {QStringLiteral("awaluts"), dateText(edtTglBukaUTS)},
                {QStringLiteral("akhiruts"), dateText(edtTglTutupUTS)},
                {QStringLiteral("awaluas"), dateText(edtTglBukaUAS)},
                {QStringLiteral("akhiruas"), dateText(edtTglTutupUAS)},
                {QStringLiteral("programpendidikan"), cmbProgramPendidikan->selectedText(0)},
                {QStringLiteral("mulaimhs"), dateText(edtMulaiBrowseMhs)}});
    // Only the list is reloaded after saving; the pickers already hold what was sent.
    LoadBatasList();
    ShowMsg(QStringLiteral("Batas Input Nilai Telah DiUbah"), 1);
}
