#include "reference/unitRuang.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QStringList &ruangHeaders()
{
    static const QStringList h = {QStringLiteral("NO"),      QStringLiteral("ID"),      QStringLiteral("KODE RUANG"),
                                  QStringLiteral("KAP KULIAH"), QStringLiteral("KAP UTS"), QStringLiteral("KAP UAS"),
                                  QStringLiteral("JURUSAN"), QStringLiteral("GEDUNG"),  QStringLiteral("JENIS RUANG"),
                                  QStringLiteral("AKTIF")};
    return h;
}

// Digits only; an emptied capacity becomes 0 at once.
QLineEdit *capacity(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(4);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
        if (t.isEmpty())
            e->setText(QStringLiteral("0"));
    });
    return e;
}

} // namespace

TfrmRuang::TfrmRuang(QWidget *parent, bool perJurusan) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmRuang", QStringLiteral("Input / Edit  Ruang Kuliah"));
    if (perJurusan) {
        auto *top = new QHBoxLayout;
        cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
        top->addWidget(new QLabel(QStringLiteral("JURUSAN"), this));
        top->addWidget(cmbJurusan, 1);
        top->addStretch(1);
        layout->addLayout(top);
    }
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    const ListButtons buttons = addListButtons(this, layout);
    lblHint = buttons.hint;
    btnTambah = buttons.btnTambah;
    btnTutup = buttons.btnTutup;

    Grid->ResetGrid(ruangHeaders());
    if (cmbJurusan) {
        FillJurusanCombo(cmbJurusan);
        connect(cmbJurusan, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    }
    connectRecordList(this, Grid, btnTambah, [this](quint8 mode) { OpenRecord(mode); },
                      [this](int row) { DeleteRow(row); });
    LoadList();
}

TfrmRuangJurusan::TfrmRuangJurusan(QWidget *parent) : TfrmRuang(parent, true)
{
    setObjectName(QStringLiteral("frmRuangJurusan"));
}

void TfrmRuang::LoadList()
{
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    if (cmbJurusan) {
        DM->ZQueryRs->setSQL(QStringLiteral("select *  FROM v_ruang where f_jurusan_id = :jurusan_id order by f_koderuang"));
        DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setAsInteger(cmbJurusan->selectedText(0).toInt());
    } else {
        DM->ZQueryRs->setSQL(QStringLiteral("select *  FROM v_ruang order by f_koderuang"));
    }
    DM->ZRs->Open();
    GridFill fill;
    fill.idField = QStringLiteral("f_ruang_id");
    fill.fields = {{QStringLiteral("f_koderuang"), 2},   {QStringLiteral("f_kapasitaskuliah"), 3},
                   {QStringLiteral("f_kapasitasuts"), 4}, {QStringLiteral("f_kapasitasuas"), 5},
                   {QStringLiteral("f_namajurusan"), 6},  {QStringLiteral("f_kodegedung"), 7},
                   {QStringLiteral("f_jenisruang"), 8},   {QStringLiteral("f_statusaktif"), 9}};
    Grid->Fill(ruangHeaders(), *DM->ZRs, fill);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
}

void TfrmRuang::OpenRecord(quint8 mode)
{
    EditMode = mode;
    openRecordDialog(perJurusan() ? new TfrmRuangJurusan1(static_cast<TfrmRuangJurusan *>(this)) : new TfrmRuang1(this));
}

void TfrmRuang::DeleteRow(int row)
{
    execOdbc(QStringLiteral("delete from t_ruang where f_ruang_id = :kode"),
             {{QStringLiteral("kode"), Grid->Cells(1, row).toInt()}});
    LoadList();
}

TfrmRuang1::TfrmRuang1(TfrmRuang *list) : TRecordDialog(list->Grid, list), list_(list)
{
    setObjectName(QStringLiteral("frmRuang1"));
    setWindowTitle(QStringLiteral("Input / Edit Ruang"));
    btnSimpan()->setObjectName(QStringLiteral("BitBtn1"));
    btnSimpan()->setDefault(true);
    btnTutup()->setObjectName(QStringLiteral("BitBtn2"));
    cmbJurusan = new TColumnComboBox(this, QStringLiteral("cmbJurusan"));
    cmbGedung = new TColumnComboBox(this, QStringLiteral("cmbGedung"));
    cmbJenis = new TColumnComboBox(this, QStringLiteral("cmbJenis"));
    edtKodeRUANG = makeEdit(this, "edtKodeRUANG", 20);
    edtKapasitasKuliah = capacity(this, "edtKapasitasKuliah");
    edtKapasitasUTS = capacity(this, "edtKapasitasUTS");
    edtKapasitasUAS = capacity(this, "edtKapasitasUAS");
    cekAktif = new QCheckBox(QStringLiteral("Status Aktif Digunakan"), this);
    cekAktif->setObjectName(QStringLiteral("cekAktif"));
    cekAktif->setChecked(true);
    form()->addRow(QStringLiteral("Lokasi Jurusan"), cmbJurusan);
    form()->addRow(QStringLiteral("Gedung"), cmbGedung);
    form()->addRow(QStringLiteral("Jenis Ruang"), cmbJenis);
    form()->addRow(QStringLiteral("Kode Ruang "), edtKodeRUANG);
    form()->addRow(QStringLiteral("Kapasitas   Kuliah "), edtKapasitasKuliah);
    form()->addRow(QStringLiteral("Kapasitas  UTS "), edtKapasitasUTS);
    form()->addRow(QStringLiteral("Kapasitas   UAS "), edtKapasitasUAS);
    form()->addRow(QString(), cekAktif);
    requireFilled(edtKodeRUANG, QStringLiteral("Kode Ruang Kosong"));

    FillJurusanCombo(cmbJurusan);
    FillColumnComboWidths(cmbJenis, QStringLiteral("select * from  t_jenisruang order by f_jenisruang"), 0, 150);
    FillColumnComboWidths(cmbGedung, QStringLiteral("select * from  t_gedung order by f_kodegedung"), 0, 150);
    reloadOpener = [list] { list->LoadList(); };
}

TfrmRuangJurusan1::TfrmRuangJurusan1(TfrmRuangJurusan *list) : TfrmRuang1(list)
{
    setObjectName(QStringLiteral("frmRuangJurusan1"));
    cmbJurusan->setItemIndex(list->cmbJurusan->ItemIndex());
    cmbJurusan->setEnabled(false);
}

void TfrmRuang1::loadRecord()
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("select * from t_ruang where f_ruang_id = :id "));
    DM->ZQueryRs->ParamByName(QStringLiteral("id")).setAsInteger(recordId().toLongLong());
    DM->ZQueryRs->Open();
    if (!DM->ZQueryRs->Eof()) {
        auto text = [](const char *field) { return DM->ZQueryRs->FieldByName(QString::fromLatin1(field)).asString(); };
        edtKodeRUANG->setText(text("f_koderuang"));
        edtKapasitasKuliah->setText(text("f_kapasitaskuliah"));
        edtKapasitasUTS->setText(text("f_kapasitasuts"));
        edtKapasitasUAS->setText(text("f_kapasitasuas"));
        if (cmbJurusan->isEnabled())
            SelectColumnComboByKey(cmbJurusan, text("f_jurusan_id"));
        SelectColumnComboByKey(cmbGedung, text("f_gedung_id"));
        SelectColumnComboByKey(cmbJenis, text("f_jenisruang_id"));
        cekAktif->setChecked(text("f_statusaktif") == QLatin1String("1"));
    }
    DM->ZQueryRs->Close();
}

void TfrmRuang1::exec(const QString &sql)
{
    TADOQuery *q = DM->ExecRs;
    q->setSQL(sql);
    // In the department's dialog the room belongs to the list's department.
    const TColumnComboBox *jurusan = list_->perJurusan() ? list_->cmbJurusan : cmbJurusan;
    q->ParamByName(QStringLiteral("jurusan_id"), jurusan->selectedText(0).toInt());
    q->ParamByName(QStringLiteral("gedung_id"), cmbGedung->selectedText(0).toInt());
    q->ParamByName(QStringLiteral("jenisruang_id"), cmbJenis->selectedText(0).toInt());
    q->ParamByName(QStringLiteral("koderuang"), edtKodeRUANG->text());
    q->ParamByName(QStringLiteral("kapasitaskuliah"), edtKapasitasKuliah->text().toInt());
    q->ParamByName(QStringLiteral("kapasitasuts"), edtKapasitasUTS->text().toInt());
    q->ParamByName(QStringLiteral("kapasitasuas"), edtKapasitasUAS->text().toInt());
    q->ParamByName(QStringLiteral("status"), cekAktif->isChecked() ? 1 : 0);
    if (!isNew())
        q->ParamByName(QStringLiteral("id"), recordId().toInt());
    try {
        q->ExecSQL();
    } catch (...) {
        CloseAdoConnection();
        throw;
    }
    CloseAdoConnection();
}

bool TfrmRuang1::insertRecord()
{
    exec(QStringLiteral(
        "insert into t_ruang (f_jurusan_id, f_gedung_id, f_jenisruang_id, f_koderuang, f_kapasitaskuliah,f_kapasitasuts,"
        "f_kapasitasuas, f_statusaktif) values (:jurusan_id, :gedung_id, :jenisruang_id, :koderuang, "
        ":kapasitaskuliah,:kapasitasuts,:kapasitasuas,:status)"));
    return true;
}

bool TfrmRuang1::updateRecord()
{
    exec(QStringLiteral(
        "update t_ruang set f_jurusan_id = :jurusan_id, f_gedung_id = :gedung_id, f_jenisruang_id = :jenisruang_id, "
        "f_koderuang = :koderuang, f_kapasitaskuliah = :kapasitaskuliah,f_kapasitasuts = :kapasitasuts,f_kapasitasuas "
        "= :kapasitasuas ,  f_statusaktif = :status where f_ruang_id = :id"));
    return true;
}
