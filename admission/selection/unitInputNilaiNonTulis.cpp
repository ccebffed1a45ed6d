/*
 * Takes non-written test scores for the track-'A' applicants who chose the picked admission
 * programme, and edits that programme's written and non-written weights. Choosing a study group
 * refills the programme list and empties the grid. Choosing a programme empties the grid and
 * reloads its weights, and Browse loads the applicants. Each edited score cell goes through
 * GridCellValidate, which writes the score at once into the applicant's column for the choice that
 * names the programme. The weights dialog reaches the window only through ExamWeightsOpener: it
 * reads the shown weights and the programme id there, and calls weightsSaved after storing.
 */
#include "admission/selection/unitInputNilaiNonTulis.h"

#include "admission/selection/selectionbar.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columnchecks.h"
#include "platform/columncombo.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Seven headers. PILIHAN KE holds 1, 2 or 3: the choice in which the applicant named the
// programme.
const QStringList NonTulisHeaders = {QStringLiteral("No"),          QStringLiteral("ID"),
                                     QStringLiteral("NO UJIAN"),    QStringLiteral("N A M A"),
                                     QStringLiteral("NO KWITANSI"), QStringLiteral("PILIHAN KE"),
                                     QStringLiteral("NILAI")};
// The column indexes shared by the editor, the colour hook, the load and the validation.
enum NonTulisCol { NonTulisId = 1, PilihanKe = 5, Nilai = 6 };

// Builds each of the dialog's two weight edits alike, with a digitsKeepingSign validator.
QLineEdit *weightEdit(QWidget *parent, const char *name)
{
    auto *edit = makeEdit(parent, name, 4);
    edit->setValidator(digitsKeepingSign(edit, 3));
    return edit;
}
} // namespace

TfrmInputNilaiNonTulis::TfrmInputNilaiNonTulis(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmInputNilaiNonTulis", QStringLiteral("Input Nilai Ujian Non Tulis"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    Bar->addLabelled(QStringLiteral("PROGRAM STUDI"), cmbProgdi);
    edtBobotUjianTulis = makeEdit(this, "edtBobotUjianTulis");
    edtBobotUjianNonTulis = makeEdit(this, "edtBobotUjianNonTulis");
    // The window only shows the weights. They change through the dialog, which reloads them after
    // a save.
    for (QLineEdit *e : {edtBobotUjianTulis, edtBobotUjianNonTulis}) {
        e->setReadOnly(true);
        e->setMaximumWidth(60);
    }
    Bar->addLabelled(QStringLiteral("UJIAN TULIS"), edtBobotUjianTulis);
    Bar->addLabelled(QStringLiteral("UJIAN NON TULIS"), edtBobotUjianNonTulis);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnSimpan = Bar->addButton("btnSimpan", QStringLiteral("&Ubah Bobot Nilai"));
    BitBtn1 = Bar->addButton("BitBtn1", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Gunakan tombol Enter Untuk menyimpan hasil perubahan"), this));
    Grid->setBanding(false);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // Only the score column gets the number editor. Each finished value goes through
    // GridCellValidate, which both checks it and stores it.
    useNumberEditor(*Grid, Nilai,
                    {.maxDigits = 3, .validate = [this](int, int row, const QString &value) { return GridCellValidate(row, value); }});
    // A score above 0 and at most 50 marks its whole row.
    Grid->setColorHook([this](int, int row, const QString &) {
        // A score of 50 paints the row red, while 51 does not. So does an empty cell, since toInt
        // gives 0.
        const int score = Grid->Cells(Nilai, row).toInt();
        return score > 0 && score <= 50 ? QColor(Qt::red) : QColor();
    });

    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { cmbKelompokStudiClick(); });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { cmbProgdiClick(); });
    // Browse stays disabled while the list loads. The guard enables it again however the load
    // ends.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] {
        btnBrowse->setEnabled(false);
        struct Enable {
            QPushButton *b;
            ~Enable() { b->setEnabled(true); }
        } enable{btnBrowse};
        LoadNonWrittenScores();
    });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    // The starting state: the programmes of the bar's initial study group, then the weights of
    // whatever programme the list shows first.
    cmbKelompokStudiClick();
    cmbProgdiClick();
}

void TfrmInputNilaiNonTulis::cmbKelompokStudiClick()
{
    // Column 0 of the programme list is its id, which the weights dialog stores under. Column 3 is
    // the code that is matched against the applicants' choices.
    FillColumnCombo4(cmbProgdi,
                     QStringLiteral("select f_progdipmb_id, f_kodeprogdi, f_namaprogdi , f_kodepmb from t_progdipmb where "
                                    "f_kelompokstudi= :kelompok order by f_kodepmb"),
                     {{QStringLiteral("kelompok"), Bar->kelompok()}});
    Grid->ResetGrid(NonTulisHeaders);
}

void TfrmInputNilaiNonTulis::cmbProgdiClick()
{
    Grid->ResetGrid(NonTulisHeaders);
    LoadTestWeights();
}

void TfrmInputNilaiNonTulis::LoadTestWeights()
{
    // The programme's code in column 3 is what the applicants' choice columns hold.
    const QString pilihan = cmbProgdi->selectedText(3);
    // Weight 1 is the written test and weight 2 the non-written one. The programme and group are
    // bound under two names each, one per function call.
    const Dataset rs = readNativeRow(
        QStringLiteral("select fn_bobotujiancamaru(:kelompok1, :pilihan1, cint2(1)) as bobottulis,  "
                       "fn_bobotujiancamaru(:kelompok2, :pilihan2, cint2(2)) as bobotnontulis "),
        {{QStringLiteral("kelompok1"), Bar->kelompok()},
         {QStringLiteral("pilihan1"), pilihan},
         {QStringLiteral("kelompok2"), Bar->kelompok()},
         {QStringLiteral("pilihan2"), pilihan}});
    // An empty result leaves the edits with the previous programme's weights.
    if (rs.IsEmpty())
        return;
    edtBobotUjianTulis->setText(rs.FieldByName(QStringLiteral("bobottulis")).asString());
    edtBobotUjianNonTulis->setText(rs.FieldByName(QStringLiteral("bobotnontulis")).asString());
}

void TfrmInputNilaiNonTulis::LoadNonWrittenScores()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2},
                   {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4},
                   {QStringLiteral("nilai_ke"), PilihanKe},
                   {QStringLiteral("nilai"), Nilai}};
    // The scores are whole numbers, shown without decimals.
    fillNative(
        Grid, NonTulisHeaders,
        QStringLiteral(
            "select f_camaru_id, f_nama, f_noujian , f_nomorkwitansi ,  f_pilihan_satu,f_pilihan_dua,f_pilihan_tiga, "
            "f_nilainontulis_1,f_nilainontulis_2, f_nilainontulis_3, (case    when f_pilihan_satu = :pilihan then "
            "f_nilainontulis_1    when f_pilihan_dua  = :pilihan then f_nilainontulis_2    when f_pilihan_tiga = "
            ":pilihan then f_nilainontulis_3  end)::integer as nilai, case    when f_pilihan_satu = :pilihan then 1    "
            "when f_pilihan_dua  = :pilihan then 2    when f_pilihan_tiga = :pilihan then 3 end as nilai_ke from "
            "t_camaru where   f_angkatan = :angkatan and   f_kelompokstudi = :kelompok and   f_jalurmasuk = "
            ":jalurmasuk and   f_noujian is not null and   (f_pilihan_satu = :pilihan or f_pilihan_dua = :pilihan or "
            "f_pilihan_tiga = :pilihan)  and f_lokasipendaftaran = :lokasipendaftaran  order by f_noujian "),
        {{QStringLiteral("pilihan"), cmbProgdi->selectedText(3)},
         {QStringLiteral("angkatan"), Bar->angkatan()},
         {QStringLiteral("jalurmasuk"), QStringLiteral("A")},
         {QStringLiteral("kelompok"), Bar->kelompok()},
         {QStringLiteral("lokasipendaftaran"), Bar->lokasi()}},
        fill);
}

bool TfrmInputNilaiNonTulis::GridCellValidate(int row, const QString &value)
{
    // An empty value is refused, and so is any value while row 1 has no id. A refusal undoes the
    // edit.
    if (value.isEmpty() || Grid->Cells(NonTulisId, 1).isEmpty())
        return false;
    // 100 is accepted and 101 is refused with a message.
    if (value.toInt() > 100) {
        ShowMsg(QStringLiteral("Nilai Tidak Boleh Lebih Besar Dari 100"), 0);
        return false;
    }
    // One column name per choice, indexed by choice − 1. For example, PILIHAN KE 2 writes
    // f_nilainontulis_2.
    static const char *const columns[] = {" f_nilainontulis_1 ", " f_nilainontulis_2 ", " f_nilainontulis_3 "};
    const int choice = Grid->Cells(PilihanKe, row).toInt();
    if (choice < 1 || choice > 3)
        return false; // no choice of the programme: nothing to store
    // The score is stored at once as an integer. The window has no separate save for scores.
    execNative(QStringLiteral("update t_camaru set  ") + QLatin1String(columns[choice - 1]) +
                   QStringLiteral(" = :nilai  where f_camaru_id = :id"),
               {{QStringLiteral("nilai"), value.toInt()},
                {QStringLiteral("id"), Grid->Cells(NonTulisId, row).toInt()}});
    return true;
}

void TfrmInputNilaiNonTulis::btnSimpanClick()
{
    // The dialog is modal and gets this window as its opener, so it reads these weights and
    // reloads them here.
    showModalAndFree(new TfrmInputNilaiNonTulis1(*this, this));
}

QString TfrmInputNilaiNonTulis::writtenWeight() const
{
    return edtBobotUjianTulis->text();
}

QString TfrmInputNilaiNonTulis::nonWrittenWeight() const
{
    return edtBobotUjianNonTulis->text();
}

int TfrmInputNilaiNonTulis::weightsProgrammeId() const
{
    // Column 0 of the chosen programme is its t_progdipmb id.
    return cmbProgdi->chosenText(0).toInt();
}

void TfrmInputNilaiNonTulis::weightsSaved()
{
    // Reloads the weights. This also empties the score grid, since cmbProgdiClick resets it.
    cmbProgdiClick();
}

TfrmInputNilaiNonTulis1::TfrmInputNilaiNonTulis1(ExamWeightsOpener &opener, QWidget *parent)
    : QDialog(parent), opener_(opener)
{
    setObjectName(QStringLiteral("frmInputNilaiNonTulis1"));
    setWindowTitle(QStringLiteral("Bobot Ujian Camaru"));
    auto *form = new QFormLayout(this);
    edtUjianTulis = weightEdit(this, "edtUjianTulis");
    edtUjianNonTulis = weightEdit(this, "edtUjianNonTulis");
    for (auto [edit, label] : {std::pair{edtUjianTulis, "Bobot Ujian Tulis"}, std::pair{edtUjianNonTulis, "Bobot Ujian Non Tulis"}}) {
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(QStringLiteral("%"), this));
        form->addRow(QString::fromLatin1(label), row);
    }
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSimpan);
    buttons->addWidget(btnBatal);
    form->addRow(buttons);
    // The dialog starts on the weights the window shows.
    edtUjianTulis->setText(opener.writtenWeight());
    edtUjianNonTulis->setText(opener.nonWrittenWeight());
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { btnSimpanClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmInputNilaiNonTulis1::btnSimpanClick()
{
    // A blank edit counts as 0. For example, 100 with the other edit blank saves as 100 and 0.
    for (QLineEdit *e : {edtUjianTulis, edtUjianNonTulis})
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    if (!checkCount(edtUjianTulis, {.maxDigits = 3}, QStringLiteral("Bobot Ujian Tulis")) ||
        !checkCount(edtUjianNonTulis, {.maxDigits = 3}, QStringLiteral("Bobot Ujian Non Tulis")))
        return;
    const int tulis = edtUjianTulis->text().trimmed().toInt();
    const int nonTulis = edtUjianNonTulis->text().trimmed().toInt();
    // 60 and 40 are saved. 60 and 30 are refused with a message, and the dialog stays open.
    if (tulis + nonTulis != 100) {
        ShowMsg(QStringLiteral("Total Bobot Harus Sama Dengan 100 %"), 0);
        return;
    }
    // The programme id is asked for only after every check has passed. An unchosen programme
    // therefore fails before the update runs.
    execNative(QStringLiteral(
                   "update t_progdipmb set f_bobottulis = :bobottulis,  f_bobotnontulis = :bobotnontulis where "
                   "f_progdipmb_id = :id"),
               {{QStringLiteral("bobottulis"), tulis},
                {QStringLiteral("bobotnontulis"), nonTulis},
                {QStringLiteral("id"), opener_.weightsProgrammeId()}});
    // The window reloads its weights before the dialog closes as accepted.
    opener_.weightsSaved();
    accept();
}
