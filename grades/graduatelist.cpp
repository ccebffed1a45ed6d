/*
 * A window driven by a GraduateListSetup: the setup supplies the headers, the query, the
 * field-to-column map and the options, and the base builds the filter bar, the grid, an optional
 * check column and the button row. Choosing a programme or an intake year, or pressing Browse,
 * reloads the list with :progdi_id and :angkatan bound. Any other filter change only clears the
 * list. refreshRow rereads one student after an edit. TGraduateDialog builds the common edit form:
 * a subclass adds rows to form(), calls finish with its save routine and binds identityParams in
 * its update.
 */
#include "grades/graduatelist.h"

#include "database/loginstate.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/datepicker.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/filterbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TGraduateList::TGraduateList(QWidget *parent, const GraduateListSetup &setup) : QWidget(parent), setup_(setup)
{
    auto *layout = beginWorkingWindow(this, setup_.instance, setup_.caption, &Image1);
    filterBar = new TAcademicFilterBar(TAcademicFilterBar::Jurusan | TAcademicFilterBar::Progdi |
                                           TAcademicFilterBar::Angkatan,
                                       this);
    filterBar->setCaption(TAcademicFilterBar::Progdi, QStringLiteral("PROGRAM STUDI / KONSENTRASI"));
    cmbJurusan = filterBar->cmbJurusan;
    cmbProgdi = filterBar->cmbProgdi;
    cmbAngkatan = filterBar->cmbAngkatan;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    // Browse is appended to the end of the filter bar's own row.
    filterBar->row()->addWidget(btnBrowse);
    layout->addWidget(filterBar);
    Grid = new TStringGrid(this);
    // Only the columns listed in leftColumns are set to left alignment; the others keep the grid's
    // own setting.
    for (int c : setup_.leftColumns)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    // With a check column, that column becomes editable and the check-all box ticks or clears it
    // on every row; without one, the grid selects whole rows instead.
    if (setup_.checkColumn >= 0) {
        Grid->setColEditable(setup_.checkColumn, true);
        cekAll = new QCheckBox(this);
        cekAll->setObjectName(QStringLiteral("cekAll"));
        layout->addWidget(cekAll);
        connect(cekAll, &QCheckBox::toggled, this,
                [this](bool on) { Grid->SetAllCheckBoxes(setup_.checkColumn, on); });
    } else {
        Grid->setRowSelect(true);
    }
    layout->addWidget(Grid, 1);
    buttons_ = new QHBoxLayout;
    // The hint label is added only when the setup gives text, and it sits left of the stretch.
    if (!setup_.hint.isEmpty()) {
        auto *hint = new QLabel(setup_.hint, this);
        hint->setObjectName(QStringLiteral("Label4"));
        buttons_->addWidget(hint);
    }
    buttons_->addStretch();
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    layout->addLayout(buttons_);
    buttons_->addWidget(btnKeluar);
    // The grid starts out holding only the setup's headers.
    clearList();

    // Any filter change clears the rows, so rows of an earlier selection do not stay on screen;
    // the handlers below reload the list.
    onSignal(filterBar, &TAcademicFilterBar::changed, this, [this] { clearList(); });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    onSignal(cmbAngkatan, &QComboBox::activated, this, [this] { LoadList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TGraduateList::clearList()
{
    Grid->ResetGrid(setup_.headers);
}

void TGraduateList::LoadList()
{
    clearList();
    // The programme id comes from the filter bar as an integer, and the intake year is bound as
    // the combo's text.
    const Dataset rows = nativeRows(setup_.listSql, {{QStringLiteral("progdi_id"), TextToIntDef0(filterBar->progdiId())},
                                                    {QStringLiteral("angkatan"), cmbAngkatan->currentText()}});
    // The rows are saved under PathCds only when the setup names a snapshot file.
    if (!setup_.snapshot.isEmpty())
        rows.SaveToFile(PathCds + setup_.snapshot);
    GridFill fill;
    // Each row's student id comes from f_mahasiswa_id; refreshRow later reads that id back from
    // grid column 1.
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.checkColumn = setup_.checkColumn;
    for (const auto &[field, column] : setup_.fields)
        fill.fields << FieldColumn{field, column};
    Grid->Fill(setup_.headers, rows, fill);
    // Data rows start at grid row 1 below the headers, so record r goes to row r + 1.
    writeRows(rows, 1);
    Grid->AutoSizeColumns(30);
    Grid->Renumber();
    // The first frozenCols columns stay in place when the grid scrolls sideways.
    Grid->setFixedCols(setup_.frozenCols);
}

// The columns a field-to-column fill cannot give: the place and date of birth in one cell.
void TGraduateList::writeRows(const Dataset &rows, int firstRow)
{
    // Without a birth column there is nothing to write.
    if (setup_.ttlColumn < 0)
        return;
    const int place = rows.fieldIndex(QStringLiteral("f_namakotalahir"));
    const int date = rows.fieldIndex(QStringLiteral("f_tgllahir"));
    // Each record's place and date are joined with a comma into the one cell, for example a place
    // "Solo" gives "Solo," followed by the date text. The target row is firstRow + r.
    for (int r = 0; r < rows.RecordCount(); ++r)
        Grid->setCell(setup_.ttlColumn, firstRow + r, rows.cell(r, place).asString() + u',' + rows.cell(r, date).asString());
}

void TGraduateList::refreshRow(int row, const QString &sql, const QList<std::pair<QString, int>> &fields)
{
    // The student id is taken from column 1 and bound as :mahasiswa_id; when no row comes back,
    // the grid row is left unchanged.
    const Dataset rs = readNativeRow(sql, {{QStringLiteral("mahasiswa_id"), TextToInt(Grid->Cells(1, row))}});
    if (rs.IsEmpty())
        return;
    for (const auto &[field, column] : fields)
        Grid->setCell(column, row, rs.FieldByName(field).asString());
    // The birth cell is rewritten only when the refresh query also selects f_tgllahir.
    if (rs.fieldIndex(QStringLiteral("f_tgllahir")) >= 0)
        writeRows(rs, row);
    Grid->AutoSizeColumns(30);
}

TGraduateDialog::TGraduateDialog(const QString &mahasiswaId, const char *name, QWidget *parent)
    : QDialog(parent), id_(mahasiswaId)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("Edit Data Kelulusan Mahasiswa"));
    form_ = new QFormLayout;
    edtNIM = makeEdit(this, "edtNIM");
    // NIM is shown only: identityParams does not bind it.
    edtNIM->setReadOnly(true);
    edtNama = makeEdit(this, "edtNama", 50);
    edtNamaKotaLahir = makeEdit(this, "edtNamaKotaLahir", 30, true);
    edtTglLahir = new TDatePicker(this, QStringLiteral("edtTglLahir"));
    cmbKelamin = new TColumnComboBox(this, QStringLiteral("cmbKelamin"));
    edtTglLulus = new TDatePicker(this, QStringLiteral("edtTglLulus"));
    form_->addRow(QStringLiteral("NIM"), edtNIM);
    form_->addRow(QStringLiteral("NAMA"), edtNama);
    auto *birth = new QHBoxLayout;
    birth->addWidget(edtNamaKotaLahir);
    birth->addWidget(edtTglLahir);
    form_->addRow(QStringLiteral("KOTA LAHIR / TGL LAHIR"), birth);
    form_->addRow(QStringLiteral("JENIS KELAMIN"), cmbKelamin);
    form_->addRow(QStringLiteral("TGL LULUS"), edtTglLulus);
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Simpan"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("&Batal"));
}

// The outer layout is built only here, so rows a subclass adds to form() after the constructor
// appear above the buttons; call it once, after those rows are added.
void TGraduateDialog::finish(std::function<bool()> save)
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    // When save() returns false the dialog stays open with the entries as typed; when it returns
    // true the dialog is accepted.
    onSignal(BitBtn1, &QPushButton::clicked, this, [this, save] {
        if (save())
            accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TGraduateDialog::showIdentity(const Dataset &rs)
{
    // The combo is filled before the empty check, so it has its choices even when no student row
    // came back.
    FillCodeCombo(cmbKelamin, "k_jeniskelamin");
    if (rs.IsEmpty())
        return;
    edtNIM->setText(rs.FieldByName(QStringLiteral("f_nim")).asString());
    edtNama->setText(rs.FieldByName(QStringLiteral("f_nama")).asString());
    edtNamaKotaLahir->setText(rs.FieldByName(QStringLiteral("f_namakotalahir")).asString());
    // shownDate turns an invalid or pre-1900 stored date into an empty picker.
    edtTglLahir->setValue(shownDate(rs.FieldByName(QStringLiteral("f_tgllahir")).asDate()));
    SelectColumnComboByKey(cmbKelamin, rs.FieldByName(QStringLiteral("f_jeniskelamin")).asString());
    edtTglLulus->setValue(shownDate(rs.FieldByName(QStringLiteral("f_tgllulus")).asDate()));
}

StatementParams TGraduateDialog::identityParams() const
{
    // The sex is bound from column 0 of the selected combo row, both dates go through
    // graduationDate, and the id comes from the one given to the constructor.
    return {{QStringLiteral("nama"), edtNama->text()},
            {QStringLiteral("jeniskelamin"), cmbKelamin->selectedText(0)},
            {QStringLiteral("namakotalahir"), edtNamaKotaLahir->text()},
            {QStringLiteral("tgllahir"), graduationDate(edtTglLahir)},
            {QStringLiteral("tgllulus"), graduationDate(edtTglLulus)},
            {QStringLiteral("mahasiswa_id"), TextToInt(id_)}};
}

QVariant graduationDate(const TDatePicker *picker)
{
    return sqlDate(picker->value());
}
