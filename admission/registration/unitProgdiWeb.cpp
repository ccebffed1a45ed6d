/*
 * Maintains t_web_progdi, the programmes the web registration offers. The list window shows the
 * rows of the track and study group picked in its two combos and reloads on each choice; opening a
 * row builds a TfrmProgdiWeb1 that carries those two codes for a new row. The dialog keeps, per
 * picker code (morning, afternoon, reserve), a read-only name in fields_ and an id in ids_, where
 * "0" means none. Its ".." buttons open a TfrmProgdiWeb2 listing the programmes of the matching
 * lecture time, which writes the picked row back through setProgramme. An insert stores the
 * morning link only; an update rewrites the morning link and then sets or nulls each of the other
 * two.
 */
#include "admission/registration/unitProgdiWeb.h"

#include "database/dataset.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/columnchecks.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The column numbers in the fills below index this list: 1 holds the row id, and 2 to 6 hold the
// name, the three class programmes and the order.
const QStringList ProgdiWebHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("NAMA PROGDI DI WEB"),
                                      QStringLiteral("PAGI"), QStringLiteral("SIANG"), QStringLiteral("CADANGAN"),
                                      QStringLiteral("URUTAN")};

// Column 1 is the programme id, read by choose and by the preselection; column 2 is the name that
// choose writes back.
const QStringList PickerHeaders = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("NAMA PROGDI"),
                                   QStringLiteral("JURUSAN"), QStringLiteral("KODE JUR"),
                                   QStringLiteral("KODE PROGDI")};

// The three fn_namaprogdi_waktu calls name the linked programmes under the aliases pagi, siang and
// cadangan, which LoadList and loadRecord read. The trailing space lets a where clause be appended
// directly.
const QString ProgdiWebSelect = QStringLiteral(
    "select *, fn_namaprogdi_waktu(f_progdi_id) as pagi, fn_namaprogdi_waktu(f_progdisore) as siang, "
    "fn_namaprogdi_waktu(f_progdicadangan) as cadangan from t_web_progdi ");

// The lecture time each picker code lists.
const char *const LectureTimes[3] = {"A", "B", "C"};

QToolButton *pickButton(QWidget *owner, const char *name)
{
    auto *b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral(".."));
    return b;
}

// The programme names are set only through the picker, so the fields are read only.
QLineEdit *readOnlyEdit(QWidget *owner, const char *name)
{
    QLineEdit *e = makeEdit(owner, name);
    e->setReadOnly(true);
    e->setMinimumWidth(300);
    return e;
}

// Lays the given widgets side by side, so a field sits in one form row with its button and
// checkbox.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *h = new QHBoxLayout;
    for (QWidget *w : widgets)
        h->addWidget(w);
    return h;
}

} // namespace

TfrmProgdiWeb::TfrmProgdiWeb(QWidget *parent)
    : TListWindow(parent, "frmProgdiWeb", QStringLiteral("Setup Program Studi Camaru Online"), ProgdiWebHeaders)
{
    cmbJalurMasuk = new TColumnComboBox(this, QStringLiteral("cmbJalurMasuk"));
    cmbKelompok = new TColumnComboBox(this, QStringLiteral("cmbKelompok"));
    filterRow()->addWidget(new QLabel(QStringLiteral("JALUR MASUK"), this));
    filterRow()->addWidget(cmbJalurMasuk);
    filterRow()->addWidget(new QLabel(QStringLiteral("KELOMPOK"), this));
    filterRow()->addWidget(cmbKelompok);
    filterRow()->addStretch();
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    FillCodeCombo(cmbJalurMasuk, "k_jalurmasuk");
    FillCodeCombo(cmbKelompok, "t_kelompokstudi");
    // Both filters start at their first entry. The first load is the explicit call at the end of
    // the constructor, made with both filters set.
    cmbJalurMasuk->setItemIndex(0);
    cmbKelompok->setItemIndex(0);
    onSignal(cmbJalurMasuk, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    onSignal(cmbKelompok, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    LoadList();
}

// Rows are keyed by f_progdiweb_id and sorted by f_urutan. Each filter passes column 0 of its
// selection, which is the code and not the shown name.
void TfrmProgdiWeb::LoadList()
{
    GridFill fill;
    fill.idField = QStringLiteral("f_progdiweb_id");
    fill.fields = {{QStringLiteral("f_namaprogdi"), 2}, {QStringLiteral("pagi"), 3}, {QStringLiteral("siang"), 4},
                   {QStringLiteral("cadangan"), 5}, {QStringLiteral("f_urutan"), 6}};
    fill.margin = 10;
    fillList(ProgdiWebSelect + QStringLiteral("where f_jalurmasuk = :jalurmasuk and f_kelompokstudi = :kelompokstudi "
                                              "order by f_urutan"),
             {{QStringLiteral("jalurmasuk"), cmbJalurMasuk->selectedText(0)},
              {QStringLiteral("kelompokstudi"), cmbKelompok->selectedText(0)}},
             fill);
}

void TfrmProgdiWeb::OpenRecord(const RecordKey &key)
{
    // The current filter codes go with the dialog. insertRecord writes a new row under them, and
    // updateRecord never changes them.
    openRecord(new TfrmProgdiWeb1(key, cmbJalurMasuk->selectedText(0), cmbKelompok->selectedText(0), this));
}

void TfrmProgdiWeb::DeleteRecord(const QString &id)
{
    // The grid holds ids as text; TextToInt turns the id into the integer the key column is
    // compared with.
    execNative(QStringLiteral("delete from t_web_progdi where f_progdiweb_id = :kode"),
               {{QStringLiteral("kode"), TextToInt(id)}});
}

TfrmProgdiWeb1::TfrmProgdiWeb1(const RecordKey &key, const QString &jalurMasuk, const QString &kelompokStudi,
                               QWidget *parent)
    : TRecordDialog(key, parent), jalurMasuk_(jalurMasuk), kelompokStudi_(kelompokStudi)
{
    setObjectName(QStringLiteral("frmProgdiWeb1"));
    setWindowTitle(QStringLiteral("Edit Data program studi online pmb yang dibuka"));
    QFormLayout *f = form();
    f->addRow(new QLabel(QStringLiteral("Data Program Studi"), this));
    edtNamaProgdi = addEdit(f, this, "edtNamaProgdi", QStringLiteral("Nama Program Studi"));
    edtNamaProgdi->setMinimumWidth(300);
    edtKelasPagi = readOnlyEdit(this, "edtKelasPagi");
    btnPagi = pickButton(this, "btnPagi");
    f->addRow(QStringLiteral("Kelas Pagi"), row({edtKelasPagi, btnPagi}));
    // The order is a whole number of at most five digits, typed whole: a sign, a letter or a
    // sixth digit is refused at the save naming the field, never dropped or cut into
    // another order.
    edtUrutan = makeEdit(this, "edtUrutan");
    typeCountWhole(edtUrutan);
    f->addRow(QStringLiteral("Urutan"), edtUrutan);

    GroupSiang = new QGroupBox(this);
    GroupSiang->setObjectName(QStringLiteral("GroupSiang"));
    auto *g = new QFormLayout(GroupSiang);
    edtKelasSiang = readOnlyEdit(GroupSiang, "edtKelasSiang");
    btnSiang = pickButton(GroupSiang, "btnSiang");
    cekKelasSiang = new QCheckBox(QStringLiteral("cek jika ingin dihapus"), GroupSiang);
    cekKelasSiang->setObjectName(QStringLiteral("cekKelasSiang"));
    g->addRow(QStringLiteral("Kelas Siang"), row({edtKelasSiang, btnSiang, cekKelasSiang}));
    edtKelascadangan = readOnlyEdit(GroupSiang, "edtKelascadangan");
    btnCadangan = pickButton(GroupSiang, "btnCadangan");
    cekKelasSore = new QCheckBox(QStringLiteral("cek jika ingin dihapus"), GroupSiang);
    cekKelasSore->setObjectName(QStringLiteral("cekKelasSore"));
    g->addRow(QStringLiteral("Cadangan"), row({edtKelascadangan, btnCadangan, cekKelasSore}));
    f->addRow(GroupSiang);
    // A new row gets its morning programme only; the others are linked by editing it.
    GroupSiang->setVisible(!isNew());

    // Both arrays are indexed by picker code, so Pagi, Siang and Cadangan must stay 0, 1 and 2 to
    // match LectureTimes, loadRecord's column lists and the buttons below.
    fields_[Pagi] = edtKelasPagi;
    fields_[Siang] = edtKelasSiang;
    fields_[Cadangan] = edtKelascadangan;
    QToolButton *buttons[3] = {btnPagi, btnSiang, btnCadangan};
    // The code is captured by value, so each button opens the picker for its own field.
    for (int code = Pagi; code <= Cadangan; ++code)
        onSignal(buttons[code], &QToolButton::clicked, this, [this, code] { pickProgramme(code); });

    requireFilled(edtNamaProgdi, QStringLiteral("Nama Progdi Kosong"));
    requireFilled(edtUrutan, QStringLiteral("Urutan Progdi Kosong"));
    // A row needs a morning programme: while ids_[Pagi] is still "0", the save is refused with
    // this message, pointing at the morning button.
    addCheck(btnPagi, [this] { return ids_[Pagi] != QLatin1String("0"); },
             QStringLiteral("Program Studi Kelas Pagi Masih Kosong"));
    checkColumn(edtNamaProgdi, QStringLiteral("t_web_progdi"), QStringLiteral("f_namaprogdi"));
    requireCount(edtUrutan, {.maxDigits = 5});
    checkColumn(edtUrutan, QStringLiteral("t_web_progdi"), QStringLiteral("f_urutan"));
}

void TfrmProgdiWeb1::setProgramme(int code, const QString &id, const QString &name)
{
    // An empty id is kept as "0", the value that the save check and updateRecord take as no
    // programme.
    ids_[code] = id.isEmpty() ? QStringLiteral("0") : id;
    fields_[code]->setText(name);
}

void TfrmProgdiWeb1::pickProgramme(int code)
{
    // The picker lives only for this modal run. A choice reaches the dialog through setProgramme
    // before the picker closes.
    TfrmProgdiWeb2 picker(this, code, kelompokStudi_);
    runModal(&picker);
}

void TfrmProgdiWeb1::loadRecord()
{
    const Dataset rs = readNativeRow(ProgdiWebSelect + QStringLiteral("where f_progdiweb_id = :progdi"),
                                     {{QStringLiteral("progdi"), TextToInt(recordId())}});
    // A missing row leaves the dialog as built, with all three ids "0".
    if (rs.IsEmpty())
        return;
    showFields(rs, {{edtNamaProgdi, "f_namaprogdi"}, {edtUrutan, "f_urutan"}});
    const char *idFields[3] = {"f_progdi_id", "f_progdisore", "f_progdicadangan"};
    const char *nameFields[3] = {"pagi", "siang", "cadangan"};
    // Example: a row with f_progdi_id 12 and pagi "AKUNTANSI" sets ids_[0] to "12" and shows
    // AKUNTANSI in the morning field.
    for (int code = Pagi; code <= Cadangan; ++code)
        setProgramme(code, rs.FieldByName(QString::fromLatin1(idFields[code])).asString(),
                     rs.FieldByName(QString::fromLatin1(nameFields[code])).asString());
}

bool TfrmProgdiWeb1::insertRecord()
{
    // Only the morning programme is written. The afternoon and reserve group is hidden for a new
    // row, so those links are not part of the insert and are added by editing later.
    execNative(QStringLiteral("INSERT INTO t_web_progdi (f_namaprogdi, f_progdi_id, f_jalurmasuk, f_kelompokstudi, "
                              "f_urutan) values (:namaprogdi, :progdi_id, :jalurmasuk, :kelompokstudi, :urutan)"),
               {{QStringLiteral("namaprogdi"), edtNamaProgdi->text()},
                {QStringLiteral("progdi_id"), TextToInt(ids_[Pagi])},
                {QStringLiteral("jalurmasuk"), jalurMasuk_},
                {QStringLiteral("kelompokstudi"), kelompokStudi_},
                {QStringLiteral("urutan"), TextToInt(edtUrutan->text())}});
    return true;
}

bool TfrmProgdiWeb1::updateRecord()
{
    const QVariant id = TextToInt(recordId());
    // When updated() rejects the main statement's result, the method returns false before either
    // class link is touched.
    if (!updated(execNative(QStringLiteral("UPDATE t_web_progdi set f_namaprogdi = :namaprogdi, f_progdi_id = "
                                           ":progdi_id, f_urutan = :urutan WHERE f_progdiweb_id = :id"),
                            {{QStringLiteral("namaprogdi"), edtNamaProgdi->text()},
                             {QStringLiteral("progdi_id"), TextToInt(ids_[Pagi])},
                             {QStringLiteral("urutan"), TextToInt(edtUrutan->text())},
                             {QStringLiteral("id"), id}})))
        return false;
    // A ticked "cek jika ingin dihapus" unlinks the class even while a programme shows.
    const struct {
        QCheckBox *clear;
        int code;
        const char *column;
    } links[] = {{cekKelasSiang, Siang, "f_progdisore"}, {cekKelasSore, Cadangan, "f_progdicadangan"}};
    // Each link gets its own statement. Example: an afternoon class showing programme 7 with its
    // box unticked sets f_progdisore to 7; the same class with the box ticked, or with id "0",
    // sets it to null.
    for (const auto &link : links) {
        // The column name spliced in with arg comes only from the fixed links table above, never
        // from typed text.
        const QString column = QString::fromLatin1(link.column);
        if (link.clear->isChecked() || ids_[link.code] == QLatin1String("0"))
            execNative(QStringLiteral("UPDATE t_web_progdi set %1 = null WHERE f_progdiweb_id = :id").arg(column),
                       {{QStringLiteral("id"), id}});
        else
            execNative(QStringLiteral("UPDATE t_web_progdi set %1 = :progdi_id WHERE f_progdiweb_id = :id").arg(column),
                       {{QStringLiteral("progdi_id"), TextToInt(ids_[link.code])}, {QStringLiteral("id"), id}});
    }
    return true;
}

TfrmProgdiWeb2::TfrmProgdiWeb2(TfrmProgdiWeb1 *opener, int callerCode, const QString &kelompokStudi)
    : QDialog(opener), opener_(opener), callerCode_(callerCode)
{
    setObjectName(QStringLiteral("frmProgdiWeb2"));
    setWindowTitle(QStringLiteral("Pilih Program Studi :"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Klik ganda untuk memilih record"), this));
    Grid = new TStringGrid(this);
    // The id column stays visible, so the operator sees which programme id is being chosen.
    Grid->setIdColumnHidden(false);
    layout->addWidget(Grid);
    resize(700, 450);

    GridFill fill;
    fill.idField = QStringLiteral("f_progdi_id");
    fill.fields = {{QStringLiteral("fn_namaprogdi_waktu"), 2}, {QStringLiteral("f_namajurusan"), 3},
                   {QStringLiteral("f_kodejurusan"), 4}, {QStringLiteral("f_kodeprogdi"), 5}};
    fill.margin = 10;
    // Code 0, 1 or 2 selects lecture time "A", "B" or "C". Rows with department code '00' are left
    // out, and the rest are sorted by department and then programme code.
    fillNative(Grid, PickerHeaders,
               QStringLiteral("select f_progdi_id, fn_namaprogdi_waktu(f_progdi_id), f_namajurusan, f_kodejurusan, "
                              "f_kodeprogdi from v_progdi where f_waktukuliah_id = :waktukuliah and "
                              "f_kelompokstudi = :kelompokstudi and f_kodejurusan <> '00' "
                              "order by f_kodejurusan, f_kodeprogdi"),
               {{QStringLiteral("waktukuliah"), QString::fromLatin1(LectureTimes[callerCode])},
                {QStringLiteral("kelompokstudi"), kelompokStudi}},
               fill);
    // Scans from row 1, the first row under the headers, for the id the dialog holds. The result
    // is -1 when the list is empty or the id, such as "0", is not listed.
    const int current = Grid->IsEmptyList() ? -1 : [&] {
        for (int r = 1; r < Grid->RowCount(); ++r)
            if (Grid->Cells(1, r) == opener->programmeId(callerCode))
                return r;
        return -1;
    }();
    // The current cell is scrolled into view.
    if (current > 0)
        Grid->setCurrentCell(2, current);
    // Enter and double-click share one path, so both write back the same way.
    onSignal(Grid, &TStringGrid::enterKey, this, [this](int r) { choose(r); });
    onSignal(Grid, &TStringGrid::dblClickRow, this, [this](int r) { choose(r); });
}

void TfrmProgdiWeb2::choose(int row)
{
    // A row with an empty id cell is ignored, and the picker stays open.
    if (Grid->Cells(1, row).isEmpty())
        return;
    // The id from column 1 and the name from column 2 go to the caller's code, then the picker
    // closes as accepted.
    opener_->setProgramme(callerCode_, Grid->Cells(1, row), Grid->Cells(2, row));
    accept();
}
