/*
 * Edits the admission settings row of t_utility and the written-test schedule of one study group
 * and year. The constructor builds the form and fills the study-group list. It then loads the
 * settings before the schedule, because the schedule query is keyed on the year the settings set
 * and on the chosen group. Changing the group or the year reloads only the schedule. Save writes
 * the settings (inserting the row when the update reports none), calls fn_pembukaanpmb for the
 * year, writes the schedule through fn_updatejadwalujiancamaru and then shows the notice.
 */
#include "admission/registration/UnitVariablePMB.h"

#include "database/datamodule.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <limits>

namespace {

// The three tariff edits and the fine edit share this setup. Each is told apart by its object
// name. The value is a whole-rupiah amount, as amountOf reads it and amountParam writes it back.
QSpinBox *amountSpin(QWidget *parent, const char *name)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // Any whole amount the settings columns hold.
    s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    s->setGroupSeparatorShown(true);
    return s;
}

// An amount column of the settings row as the spin edit's value.
int amountOf(const Dataset &row, const char *field)
{
    // Money reads the column, and rupiah() gives the amount that is narrowed to int for the spin
    // box.
    return int(Money::fromField(row.FieldByName(QString::fromLatin1(field))).rupiah());
}

// The reverse of amountOf. The spin value becomes Money's digit string, which the save statements
// convert with cint() into the integer columns.
QString amountParam(const QSpinBox *s)
{
    return Money::fromRupiah(s->value()).digits();
}

} // namespace

TfrmVariablePMB::TfrmVariablePMB(QWidget *parent) : QDialog(parent)
{
    auto *layout = beginWorkingWindow(this, "frmVariablePMB", QStringLiteral("Setup Variable PMB"));
    auto *form = new QFormLayout;
    layout->addLayout(form);
    edtAngkatan = new QSpinBox(this);
    edtAngkatan->setObjectName(QStringLiteral("edtAngkatan"));
    // Years outside 2000 to 3000 cannot be entered. The 2004 shown here lasts only until
    // LoadSettings puts the stored admission year in its place.
    edtAngkatan->setRange(2000, 3000);
    edtAngkatan->setValue(2004);
    form->addRow(QStringLiteral("Angkatan PMB"), edtAngkatan);

    auto *tariffs = new QGroupBox(QStringLiteral("Tarif Formulir Pendaftaran PMB"), this);
    auto *tf = new QFormLayout(tariffs);
    edtSatu = amountSpin(this, "edtSatu");
    edtDua = amountSpin(this, "edtDua");
    edtTiga = amountSpin(this, "edtTiga");
    tf->addRow(QStringLiteral("Satu Pilihan"), edtSatu);
    tf->addRow(QStringLiteral("Dua Pilihan"), edtDua);
    tf->addRow(QStringLiteral("Tiga Pilihan"), edtTiga);
    form->addRow(tariffs);
    edtDenda = amountSpin(this, "edtDenda");
    form->addRow(QStringLiteral("Denda Terlambat"), edtDenda);
    txtMessage = addEdit(form, this, "txtMessage", QStringLiteral("Pesan Pendek Layar Pengumuman RODAR"), 1000);
    // A message of a line on the announcement screen reads whole.
    txtMessage->setMinimumWidth(txtMessage->fontMetrics().averageCharWidth() * 80);

    auto *schedule = new QGroupBox(this);
    auto *sf = new QFormLayout(schedule);
    cmbBidangStudi = new TColumnComboBox(this, QStringLiteral("cmbBidangStudi"));
    sf->addRow(QStringLiteral("Bidang Studi"), cmbBidangStudi);
    txtLokasiUjian = addEdit(sf, this, "txtLokasiUjian", QStringLiteral("Lokasi Ujian"), 30);
    txtTglUjian = new TDatePicker(this, QStringLiteral("txtTglUjian"));
    sf->addRow(QStringLiteral("Tgl Ujian"), txtTglUjian);
    txtJamUjian = new QTimeEdit(this);
    txtJamUjian->setObjectName(QStringLiteral("txtJamUjian"));
    txtJamUjian->setDisplayFormat(QStringLiteral("HH:mm"));
    sf->addRow(QStringLiteral("Jam Ujian"), txtJamUjian);
    form->addRow(schedule);

    auto *buttons = new QHBoxLayout;
    btnSimpan = new QPushButton(QStringLiteral("&Simpan"), this);
    btnSimpan->setObjectName(QStringLiteral("btnSimpan"));
    btnSimpan->setDefault(true);
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Tutup"));
    buttons->addStretch();
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    layout->addLayout(buttons);
    // The fixed size is taken from the size hint once every row has been added, so the dialog
    // keeps the size its whole form needs.
    setFixedSize(sizeHint());

    // The order matters. The combo must be filled before LoadSchedule reads its selection, and
    // LoadSettings must set the year first, so the first schedule query uses the stored year
    // rather than 2004.
    FillCodeCombo(cmbBidangStudi, "t_kelompokstudi");
    LoadSettings();
    LoadSchedule();

    // The signals are connected only after the first load, so filling the combo and setting the
    // year in the constructor reach no handler.
    onSignal(cmbBidangStudi, &TColumnComboBox::chosen, this, [this] { LoadSchedule(); });
    onSignal(edtAngkatan, &QSpinBox::valueChanged, this, [this] { LoadSchedule(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Save(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVariablePMB::LoadSettings()
{
    // Reads the settings row. With no row, every field keeps its constructor default.
    const Dataset row = readOdbcRow(QStringLiteral("select * from t_utility"));
    if (row.IsEmpty())
        return;
    txtMessage->setText(row.FieldByName(QStringLiteral("f_pesanpmb")).asString());
    edtDenda->setValue(amountOf(row, "f_dendapmb"));
    edtSatu->setValue(amountOf(row, "f_tarifsatupilihan"));
    edtDua->setValue(amountOf(row, "f_tarifduapilihan"));
    edtTiga->setValue(amountOf(row, "f_tariftigapilihan"));
    const QSignalBlocker quiet(edtAngkatan); // the schedule loads once, after the settings
    // The blocker lasts until the end of the function, so this setValue fires no valueChanged.
    edtAngkatan->setValue(int(row.FieldByName(QStringLiteral("f_angkatanpmb")).asInteger()));
}

void TfrmVariablePMB::LoadSchedule()
{
    // The place, date and time are reset before the query, so nothing of the previously shown
    // group or year remains when no row matches.
    txtLokasiUjian->clear();
    const QDateTime now = GetServerTime();
    txtTglUjian->setDate(now.date());
    txtJamUjian->setTime(now.time());
    // The year is bound as the spin box text and the group as column 0 of the selected combo
    // entry.
    const Dataset row = readOdbcRow(
        QStringLiteral("select * from t_camaru_jadwalujian where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "),
        {{QStringLiteral("angkatan"), edtAngkatan->text()}, {QStringLiteral("kelompok"), cmbBidangStudi->selectedText(0)}});
    if (row.IsEmpty())
        return;
    txtLokasiUjian->setText(row.FieldByName(QStringLiteral("f_lokasiujian")).asString());
    txtTglUjian->setDate(row.FieldByName(QStringLiteral("f_tanggalujian")).asDate());
    // Only the first five characters of the stored time are parsed as HH:mm. For example,
    // "08:30:00" gives 08:30; text not in that form gives an invalid QTime.
    txtJamUjian->setTime(QTime::fromString(row.FieldByName(QStringLiteral("f_jamujian")).asString().left(5),
                                           QStringLiteral("HH:mm")));
}

// Mended: without a settings row the save creates it, so "Data Telah DiUpdate" never
// follows an update that stored nothing. The schedule is written as a statement, so a
// refusal ends the save in the error box before the notice.
void TfrmVariablePMB::Save()
{
    const QString kelompok = cmbBidangStudi->chosenText(0); // nothing is written without a study group
    // The six settings parameters are built once because the update and the fallback insert bind
    // the same names.
    const StatementParams settings = {{QStringLiteral("dendapmb"), amountParam(edtDenda)},
                                      {QStringLiteral("angkatanpmb"), edtAngkatan->text()},
                                      {QStringLiteral("pesanpmb"), txtMessage->text()},
                                      {QStringLiteral("satu"), amountParam(edtSatu)},
                                      {QStringLiteral("dua"), amountParam(edtDua)},
                                      {QStringLiteral("tiga"), amountParam(edtTiga)}};
    // The update has no WHERE, so every row of t_utility takes these values. When it reports zero
    // rows, the same parameters insert the settings row instead.
    const int updated = execOdbc(
        QStringLiteral("update t_utility set f_dendapmb = cint(:dendapmb), f_angkatanpmb = cint(:angkatanpmb), "
                       "f_pesanpmb = :pesanpmb, f_tarifsatupilihan = cint(:satu), f_tarifduapilihan = cint(:dua), "
                       "f_tariftigapilihan = cint(:tiga) "),
        settings);
    if (updated == 0)
        execOdbc(QStringLiteral("insert into t_utility (f_dendapmb, f_angkatanpmb, f_pesanpmb, f_tarifsatupilihan, "
                                "f_tarifduapilihan, f_tariftigapilihan) values (cint(:dendapmb), cint(:angkatanpmb), "
                                ":pesanpmb, cint(:satu), cint(:dua), cint(:tiga))"),
                 settings);
    // Here the year is bound as the spin box's integer and turned into text by cstr in SQL. The
    // other statements bind the spin box text.
    nativeValue(QStringLiteral("select fn_pembukaanpmb(cstr(:angkatan))"),
                {{QStringLiteral("angkatan"), edtAngkatan->value()}});
    // The schedule date is bound as dd/MM/yyyy text and the time as HH:mm text. The group is the
    // code checked by chosenText above.
    execOdbc(QStringLiteral("select fn_updatejadwalujiancamaru(:kelompok, :angkatan, :lokasi, :tglujian, :jamujian)"),
             {{QStringLiteral("kelompok"), kelompok},
              {QStringLiteral("angkatan"), edtAngkatan->text()},
              {QStringLiteral("lokasi"), txtLokasiUjian->text()},
              {QStringLiteral("tglujian"), txtTglUjian->date().toString(QStringLiteral("dd/MM/yyyy"))},
              {QStringLiteral("jamujian"), txtJamUjian->time().toString(QStringLiteral("HH:mm"))}});
    ShowMsg(QStringLiteral("Data Telah DiUpdate"), 1);
}
