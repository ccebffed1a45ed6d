/*
 * Provides the dialog for timed slots of one schedule row; a SlotKind supplies the name, texts and
 * SQL that differ, and Meetings is the weekly-meeting kind. The constructor builds the day, time
 * and room inputs, fills the combos and loads the list. Picking a lecture period copies its start
 * and end into the time edits, and cekRuang switches the room list between the department and all
 * rooms. Tambah validates and runs the kind's input SQL; a confirmed delete runs its delete SQL;
 * both reload the grid.
 */
#include "students/unitJadwalPertemuan.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"
#include "students/unitJadwal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column 1 holds the slot id used for deletes, 2 the day, 3 the time range built in LoadPertemuan,
// 4 the room.
const QStringList JadwalPertemuanHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("HARI"),
                                            QStringLiteral("JAM "), QStringLiteral("RUANG")};

// "HH:mm" of a time read from the database ("08:00:00").
QString hhmm(const Field &f)
{
    // left(5) turns "08:00:00" into "08:00"; a shorter text is returned whole.
    return f.asString().left(5);
}

QLineEdit *timeEdit(QWidget *parent, const char *name, const QString &mask)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setInputMask(mask);
    // "00:00" is the starting value, and Tambah treats it as not filled in.
    e->setText(QStringLiteral("00:00"));
    return e;
}

} // namespace

QString timeText(const QLineEdit *edit)
{
    // With the mask's blank character '_', an unfilled first digit shows as "_8:00" and becomes "
    // 8:00" here.
    QString text = edit->displayText();
    text.replace(u'_', u' ');
    return text;
}

namespace {

// No note text for meetings, so no note label is added under the buttons.
const SlotKind Meetings{
    "frmJadwalPertemuan",
    QStringLiteral("Edit Jadwal Pertemuan"),
    QStringLiteral("Pertemuan"),
    QStringLiteral("Tampilkan semua Ruang IKW"),
    QStringLiteral("Tekan DEL pada baris jadwal pertemuan  yang ingin dihapus"),
    QString(),
    QStringLiteral("select *  FROM v_jadwalpertemuan where f_jadwal_id = :id order by f_koderuang"),
    QStringLiteral("f_jadwalpertemuan_id"),
    QStringLiteral("select fn_inputjadwalpertemuan(:jadwal_id,  :hari, :jam1 , :jam2 , :ruang)"),
    QStringLiteral("delete from t_jadwalpertemuan where f_jadwalpertemuan_id = :kode")};

} // namespace

// Both values are read at construction, so the row and department stay fixed for the dialog's
// life.
TfrmJadwalPertemuan::TfrmJadwalPertemuan(QWidget *parent)
    : TfrmJadwalPertemuan(Meetings, jadwalOpener().currentJadwalId(), jadwalOpener().Chain->jurusanId(), parent)
{
}

TfrmJadwalPertemuan::TfrmJadwalPertemuan(const SlotKind &kind, const QString &jadwalId, const QString &jurusanId,
                                         QWidget *parent)
    : QDialog(parent), kind_(kind), jadwalId_(jadwalId), jurusanId_(jurusanId)
{
    // The object name comes from the kind, so meeting and exam dialogs can be found under
    // different names.
    setObjectName(QString::fromLatin1(kind_.name));
    setWindowTitle(kind_.caption);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cmbHari = new QComboBox(this);
    cmbHari->setObjectName(QStringLiteral("cmbHari"));
    // The start may leave its first digit empty ("8:00"), the end may not.
    edtJam1 = timeEdit(this, "edtJam1", QStringLiteral("09:99;_"));
    edtJam2 = timeEdit(this, "edtJam2", QStringLiteral("99:99;_"));
    cmbJamKuliah = new TColumnComboBox(this, QStringLiteral("cmbJamKuliah"));
    cmbRuang = new TColumnComboBox(this, QStringLiteral("cmbRuang"));
    cekRuang = new QCheckBox(kind_.allRooms, this);
    cekRuang->setObjectName(QStringLiteral("cekRuang"));
    form->addRow(QStringLiteral("Hari :"), cmbHari);
    auto *jam = new QHBoxLayout;
    jam->addWidget(edtJam1);
    jam->addWidget(new QLabel(QStringLiteral("-"), this));
    jam->addWidget(edtJam2);
    jam->addWidget(cmbJamKuliah);
    jam->addWidget(new QLabel(QStringLiteral("<--"), this));
    form->addRow(QStringLiteral("Jam Pertemuan "), jam);
    auto *ruang = new QHBoxLayout;
    ruang->addWidget(cmbRuang, 1);
    ruang->addWidget(cekRuang);
    form->addRow(QStringLiteral("Ruang "), ruang);
    layout->addLayout(form);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setSortOnClick(false);
    layout->addWidget(Grid, 1);
    auto *buttons = new QHBoxLayout;
    Label4 = new QLabel(kind_.deleteHint, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Button1 = makeButton(this, "Button1", QStringLiteral("&Tambah"));
    Button2 = makeButton(this, "Button2", QStringLiteral("&Tutup"));
    buttons->addWidget(Label4);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    if (!kind_.note.isEmpty())
        layout->addWidget(new QLabel(kind_.note, this));
    resize(640, 420);

    FillDayCombo(cmbHari);
    FillRuang();
    FillColumnCombo3(cmbJamKuliah, QStringLiteral("select * from v_jamkuliah"));

    connect(cmbJamKuliah, &TColumnComboBox::chosen, this, [this] {
        // Columns 1 and 2 of the chosen period give start and end; the edits stay editable
        // afterwards.
        edtJam1->setText(cmbJamKuliah->selectedText(1));
        edtJam2->setText(cmbJamKuliah->selectedText(2));
    });
    onSignal(cekRuang, &QCheckBox::clicked, this, [this] { FillRuang(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { Tambah(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    onSignal(Grid, &TStringGrid::deleteConfirmed, this, [this](int row) {
        // The slot id in column 1 is the key of the delete; the list is reloaded whatever the
        // statement did.
        execOdbc(kind_.deleteSql, {{QStringLiteral("kode"), Grid->Cells(1, row).toInt()}});
        LoadPertemuan();
    });
    LoadPertemuan();
}

// The department's rooms in use, or with cekRuang every room in use.
void TfrmJadwalPertemuan::FillRuang()
{
    if (cekRuang->isChecked())
        FillColumnComboWidths(cmbRuang,
                              QStringLiteral("select f_ruang_id, f_koderuang from t_ruang where f_statusaktif = 1 "
                                             "order by f_koderuang"),
                              0, 200);
    else
        FillColumnComboWidths(cmbRuang,
                              QStringLiteral("select f_ruang_id, f_koderuang from t_ruang where f_statusaktif = 1 and "
                                             "f_jurusan_id = :jurusan_id order by f_koderuang"),
                              0, 200, {{QStringLiteral("jurusan_id"), jurusanId_.toInt()}});
}

void TfrmJadwalPertemuan::LoadPertemuan()
{
    GridFill fill;
    fill.idField = kind_.idField;
    // Only day and room come straight from fields; column 3 is written afterwards from two fields.
    fill.fields = {{QStringLiteral("fn_hari"), 2}, {QStringLiteral("f_koderuang"), 4}};
    const Dataset rs = nativeRows(kind_.listSql, {{QStringLiteral("id"), jadwalId_.toInt()}});
    Grid->Fill(JadwalPertemuanHeaders, rs, fill);
    Grid->setRowHeight(0, 20);
    // The field positions are looked up once. Record r goes to grid row r+1 because row 0 is the
    // header: "08:00:00" and "09:40:00" give "08:00 - 09:40".
    const int start = rs.fieldIndex(QStringLiteral("f_jammulai"));
    const int end = rs.fieldIndex(QStringLiteral("f_jamselesai"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(3, r + 1, hhmm(rs.cell(r, start)) + QStringLiteral(" - ") + hhmm(rs.cell(r, end)));
    // Sized after the time column is written, so its width counts.
    Grid->AutoSizeColumns(30);
}

// The checks in their order, on the texts as typed; a failing one names its field and
// nothing is sent.
void TfrmJadwalPertemuan::Tambah()
{
    // Blanks are kept, so a start of " 8:00" is compared and sent exactly as typed.
    const QString jam1 = timeText(edtJam1);
    const QString jam2 = timeText(edtJam2);
    const QString &w = kind_.word;
    // All checks are evaluated up front. The comparison is on text: start "10:00" and end "09:30"
    // fail because "09:30" sorts before "10:00", and a blank " 9:00" still sorts before "10:00".
    const struct {
        bool failed;
        QString message;
        QWidget *field;
    } checks[] = {
        {jam1.trimmed() == u"00:00", QStringLiteral("Jam Mulai ") + w + QStringLiteral(" Kosong"), edtJam1},
        {jam2.trimmed() == u"00:00", QStringLiteral("Jam Selesai ") + w + QStringLiteral(" Kosong"), edtJam2},
        {QString::compare(jam2, jam1) < 0, QStringLiteral("Jam Selesai ") + w + QStringLiteral(" Salah"), edtJam2},
        {jam1 == jam2, QStringLiteral("Jam ") + w + QStringLiteral(" Salah"), edtJam1},
        {cmbRuang->selectedText(0).trimmed().isEmpty(), QStringLiteral("Ruang ") + w + QStringLiteral(" Kosong"),
         cmbRuang},
    };
    for (const auto &c : checks)
        if (c.failed) {
            ShowMsg(c.message, 0);
            c.field->setFocus();
            return;
        }
    // The day sent is the combo index plus one, so the first entry is day 1; the room is column 0
    // of the room combo as an integer.
    const Dataset rs = readOdbcRow(kind_.inputSql,
                                   {{QStringLiteral("jadwal_id"), jadwalId_.toInt()},
                                    {QStringLiteral("hari"), cmbHari->currentIndex() + 1},
                                    {QStringLiteral("jam1"), jam1},
                                    {QStringLiteral("jam2"), jam2},
                                    {QStringLiteral("ruang"), cmbRuang->selectedText(0).toInt()}});
    // Any non-blank text from the function is shown as-is; the list reloads either way.
    if (!rs.IsEmpty() && !rs.cell(0, 0).asString().trimmed().isEmpty())
        ShowMsg(rs.cell(0, 0).asString(), 0);
    LoadPertemuan();
}
