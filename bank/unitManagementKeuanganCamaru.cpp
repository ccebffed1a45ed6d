/*
 * Builds the bill management list. Choosing a department fills the programme combo, and Browse
 * loads that programme's applicants for the admission year into the grid, each row with a check
 * box. The post and reset buttons run a database function for every ticked row. Both actions, and
 * the payment dialog opened by a double click, end with Browse so the grid shows what the database
 * now holds. Grid column 1 holds the applicant id that every action reads back, and column 2 holds
 * the check boxes shared by the select-all box and the walk.
 */
#include "bank/unitManagementKeuanganCamaru.h"

#include "bank/unitManagementKeuanganCamaru1.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Header positions match the columns LoadList writes: 1 is the id, 2 the check box, and 8 to 11
// the two amounts with their paid status.
QStringList managementHeaders()
{
    return {QStringLiteral("No"),         QStringLiteral("ID"),          QStringLiteral("CHECK"),
            QStringLiteral("NO PENDAFTARAN"), QStringLiteral("N A M A"),  QStringLiteral("N I M"),
            QStringLiteral("PROGRAM STUDI"), QStringLiteral("JALUR MASUK"), QStringLiteral("BPP"),
            QStringLiteral("LUNAS BPP"),   QStringLiteral("DPP"),         QStringLiteral("LUNAS DPP")};
}

} // namespace

TfrmManagementKeuanganCamaru::TfrmManagementKeuanganCamaru(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout =
        beginWorkingWindow(this, "frmManagementKeuanganCamaru", QStringLiteral("Management Keuangan Camaru"));
    auto *form = new QFormLayout;
    layout->addLayout(form);
    txtAngkatan = new QLabel(AdmissionYear(), this);
    txtAngkatan->setObjectName(QStringLiteral("txtAngkatan"));
    form->addRow(QStringLiteral("Tahun :"), txtAngkatan);
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    FillJurusanCombo(cmbJurusan);
    form->addRow(QStringLiteral("JURUSAN"), cmbJurusan);
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    form->addRow(QStringLiteral("PROGRAM STUDI"), cmbProgdi);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("Posting Tagihan"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("Reset Tagihan"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    buttons->addWidget(cekAll);
    for (QPushButton *b : {btnBrowse, BitBtn1, BitBtn2, btnCari, btnTutup})
        buttons->addWidget(b);
    buttons->addStretch();

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setDefaultRowHeight(25);
    for (int col : {4, 6})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(managementHeaders());
    layout->addWidget(Grid, 1);

    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    // Changing the department refills the programmes and also clears the grid, since
    // FillProgrammes resets it.
    onSignal(cmbJurusan, &TColumnComboBox::changed, this, [this] { FillProgrammes(); });
    // The select-all box ticks or clears every box in column 2; walkTicked unticks it again
    // afterwards.
    connect(cekAll, &QCheckBox::toggled, this, [this](bool on) { Grid->SetAllCheckBoxes(2, on); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    onSignal(BitBtn1, &QPushButton::clicked, this, [this] { PostTicked(); });
    onSignal(BitBtn2, &QPushButton::clicked, this, [this] { ResetTicked(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this] { OpenPayment(); });
    // Programmes are filled at start only when a department is already selected; otherwise
    // cmbProgdi stays empty until the department changes.
    if (cmbJurusan->ItemIndex() >= 0)
        FillProgrammes();
}

void TfrmManagementKeuanganCamaru::FillProgrammes()
{
    // Only programmes of the chosen department with a non-blank f_kodepmb are listed. The
    // department id is read from the first column of cmbJurusan, and the programme id in the first
    // column is what LoadList reads back.
    FillColumnCombo5(cmbProgdi,
                     QStringLiteral("select f_progdi_id, f_kodeprogdi, (f_namaprogdi || ' ' || "
                                    "fn_waktukuliah(f_waktukuliah_id) ||  ' ' || fn_lokasikampus(f_lokasikampus_id)) , "
                                    "f_kodepmb, f_lokasikampus_id  from v_progdi where  f_jurusan_id = :jurusan_id and "
                                    "length(trim(f_kodepmb)) > 0  order by f_waktukuliah_id, f_lokasikampus_id, "
                                    "f_kodeprogdi, f_kodepmb"),
                     {{QStringLiteral("jurusan_id"), cmbJurusan->selectedText(0).toInt()}});
    // The grid is cleared so rows of the earlier programme do not stay under the new one.
    Grid->ResetGrid(managementHeaders());
}

void TfrmManagementKeuanganCamaru::Browse()
{
    btnBrowse->setEnabled(false);
    // The guard re-enables the button when Browse leaves, even if LoadList throws, and disabling
    // it blocks a second load from starting while one runs.
    struct Enable {
        QPushButton *b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnBrowse};
    LoadList();
}

void TfrmManagementKeuanganCamaru::LoadList()
{
    Grid->ResetGrid(managementHeaders());
    // Only applicants with f_statusdaftarulang = 1 and a temporary number are listed, ordered by
    // entry route descending and then by temporary number. The year comes from the label's text.
    const Dataset rows = nativeRows(
        QStringLiteral(
            "select fn_namaprogdi_camaru(f_camaru_id), fn_jalurmasuk(f_jalurmasuk), f_nomorkwitansi, f_camaru_id, "
            "f_namaijazah as f_nama, f_noujian, f_nimsementara, f_jalurmasuk,  "
            "fn_lokasipendaftaran(f_lokasipendaftaran),  fn_tagihancamaru(f_camaru_id, 16) as "
            "bpp,fn_tagihancamaru_statuslunas(f_camaru_id, 16) as status_bpp,  fn_tagihancamaru(f_camaru_id, 2) as "
            "dpp,fn_tagihancamaru_statuslunas(f_camaru_id, 2) as status_dpp  from t_camaru                           "
            "where  f_angkatan = :angkatan   and       f_progdi_id = :progdi_id and f_statusdaftarulang = 1 and "
            "f_nimsementara is not null   order by f_jalurmasuk desc , f_nimsementara asc"),
        {{QStringLiteral("angkatan"), txtAngkatan->text()},
         {QStringLiteral("progdi_id"), cmbProgdi->selectedText(0).toInt()}});
    rows.SaveToFile(PathCds + QStringLiteral("daftarnimcamaru.cds"));
    Grid->BeginUpdate();
    int r = 0;
    // r starts the data at row 1, leaving row 0 for the headers, and the grid grows one row at a
    // time whenever it is too short.
    for (Dataset row = rows; !row.Eof(); row.Next()) {
        ++r;
        if (Grid->RowCount() <= r)
            Grid->setRowCount(r + 1);
        Grid->setRowHeight(r, Grid->DefaultRowHeight());
        auto text = [&](const char *name) { return row.FieldByName(QString::fromLatin1(name)).asString(); };
        Grid->setCell(1, r, text("f_camaru_id"));
        Grid->AddCheckBox(2, r, false);
        Grid->setCell(3, r, text("f_nomorkwitansi"));
        Grid->setCell(4, r, text("f_nama"));
        Grid->setCell(5, r, text("f_nimsementara"));
        Grid->setCell(6, r, text("fn_namaprogdi_camaru"));
        // Column 7 joins the entry route and the registration place with a hyphen.
        Grid->setCell(7, r, text("fn_jalurmasuk") + u'-' + text("fn_lokasipendaftaran"));
        Grid->setCell(8, r, FormatAmount(text("bpp")));
        Grid->setCell(9, r, text("status_bpp"));
        Grid->setCell(10, r, FormatAmount(text("dpp")));
        Grid->setCell(11, r, text("status_dpp"));
    }
    Grid->EndUpdate();
    Grid->AutoSizeColumns(10);
    // The id column is sized like the others once the list holds rows.
    if (r > 0)
        Grid->setColWidth(1, Grid->ColWidths(3));
    Grid->Renumber();
}

void TfrmManagementKeuanganCamaru::walkTicked(const QString &question, const QString &sql)
{
    // When the question is declined nothing runs, but the boxes are still cleared and the list
    // reloaded.
    if (Confirm(question)) {
        // Each applicant's call stands alone: a stop keeps the ones before it, and says so.
        int kept = 0, at = 0;
        try {
            // Only rows whose column 2 box is ticked are visited, and each applicant's id is taken
            // as an integer from column 1.
            walkRows(*Grid, BatchWalk{.checkColumn = 2}, [this, &sql, &kept, &at](int row) {
                at = row;
                nativeValue(sql, {{QStringLiteral("camaru_id"), Grid->Cells(1, row).toInt()}});
                ++kept;
            });
        } catch (const DatabaseError &e) {
            // For example, with ticked rows 2, 5 and 7 and a failure at row 7, kept is 2 and at is
            // 7. Because the error is rethrown, the reset of cekAll and the reload below are
            // skipped.
            throw keptAndStopped(e, kept, at);
        }
    }
    cekAll->setChecked(false);
    Browse();
}

void TfrmManagementKeuanganCamaru::PostTicked()
{
    walkTicked(QStringLiteral("Anda Yakin Ingin Posting Tagihan Camaru Yang Dipilih?"),
               QStringLiteral("select fn_postingtagihancamaru(:camaru_id)"));
}

void TfrmManagementKeuanganCamaru::ResetTicked()
{
    walkTicked(QStringLiteral("Anda Yakin Ingin Reset Tagihan Camaru Yang Dipilih?"),
               QStringLiteral("select fn_resettagihancamaru(:camaru_id)"));
}

QString TfrmManagementKeuanganCamaru::currentApplicant() const
{
    return Grid->Cells(1, Grid->Row());
}

void TfrmManagementKeuanganCamaru::OpenPayment()
{
    const int row = Grid->Row();
    // Row 0 is the header row. An empty id, as in a list with no rows, opens nothing.
    if (row < 1 || Grid->Cells(1, row).isEmpty())
        return;
    showModalAndFree(new TfrmManagementKeuanganCamaru1(currentApplicant(), this));
    // However the dialog was closed ("&Tutup", Esc, its title bar), the list shows what
    // its payments wrote.
    Browse();
}
