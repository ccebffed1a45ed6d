#include "reference/unitPegawai.h"

#include "database/datamodule.h"
#include "selectors/unitLibrary.h"
#include "database/loginstate.h"
#include "platform/columncombo.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/unitPegawai1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList &headers()
{
    static const QStringList h = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("NIP"),
                                  QStringLiteral("N A M A "), QStringLiteral("JURUSAN "),
                                  QStringLiteral("STATUS AKTIF"), QStringLiteral("N I D N")};
    return h;
}

} // namespace

TfrmPegawai::TfrmPegawai(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPegawai", QStringLiteral("Pegawai"), &Image1);

    auto *top = new QHBoxLayout;
    cmbProgdi = new TColumnComboBox(this, QStringLiteral("cmbProgdi"));
    edtSearch = makeEdit(this, "edtSearch");
    btnBrowse = new QPushButton(QStringLiteral("&Browse"), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    top->addWidget(new QLabel(QStringLiteral("Jurusan "), this));
    top->addWidget(cmbProgdi, 1);
    top->addWidget(new QLabel(QStringLiteral("Cari Nama / NIP "), this));
    top->addWidget(edtSearch, 1);
    top->addWidget(btnBrowse);
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    Grid->setBanding(false);
    for (int c = 2; c <= 4; ++c)
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    auto *buttons = new QHBoxLayout;
    btnTambah = new QPushButton(QStringLiteral("&Tambah"), this);
    btnTambah->setObjectName(QStringLiteral("btnTambah"));
    btnTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    btnTutup->setObjectName(QStringLiteral("btnTutup"));
    buttons->addWidget(btnTambah);
    buttons->addStretch();
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    Grid->ResetGrid(headers());
    FillColumnCombo5(cmbProgdi, DepartmentsOfStaffSql);

    connect(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadList(); });
    connect(edtSearch, &QLineEdit::textChanged, this,
            [this](const QString &t) { cmbProgdi->setEnabled(t.trimmed().isEmpty()); });
    connect(edtSearch, &QLineEdit::returnPressed, btnBrowse, &QPushButton::click);
    connect(btnBrowse, &QPushButton::clicked, this, [this] { LoadList(); });
    connect(btnTambah, &QPushButton::clicked, this, [this] { OpenRecord(0); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &TStringGrid::enterKey, this, [this] { OpenRecord(1); });
    connect(Grid, &TStringGrid::dblClickRow, this, [this] { OpenRecord(1); });
    connect(Grid, &TStringGrid::deleteConfirmed, this, &TfrmPegawai::DeleteRow);
}

void TfrmPegawai::LoadList()
{
    Grid->ResetGrid(headers());
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
    if (!edtSearch->text().trimmed().isEmpty()) {
        DM->ZQueryRs->setSQL(QStringLiteral(
            "select f_pegawai_id, f_nip, f_namapegawai, fn_namajurusan(f_jurusan_id), f_statusaktivitas,f_nidn "
            "from t_pegawai where (upper(f_namapegawai) LIKE :nama  OR f_nip LIKE :nip) and f_pegawai_id <> 0  "
            "order by f_namapegawai "));
        const QString like = QLatin1Char('%') + edtSearch->text().toUpper() + QLatin1Char('%');
        DM->ZQueryRs->ParamByName(QStringLiteral("nama")).setValue(like);
        DM->ZQueryRs->ParamByName(QStringLiteral("nip")).setValue(like);
    } else {
        DM->ZQueryRs->setSQL(QStringLiteral(
            "select f_pegawai_id, f_nip, f_namapegawai, fn_namajurusan(f_jurusan_id), f_statusaktivitas, f_nidn "
            "from t_pegawai where f_jurusan_id = :jurusan_id and f_pegawai_id <> 0 order by f_namapegawai"));
        DM->ZQueryRs->ParamByName(QStringLiteral("jurusan_id")).setValue(cmbProgdi->selectedText(0).toInt());
    }
    DM->ZRs->Open();
    GridFill fill;
    fill.idField = QStringLiteral("f_pegawai_id");
    fill.fields = {{QStringLiteral("f_nip"), 2}, {QStringLiteral("f_namapegawai"), 3},
                   {QStringLiteral("fn_namajurusan"), 4}, {QStringLiteral("f_statusaktivitas"), 5},
                   {QStringLiteral("f_nidn"), 6}};
    Grid->Fill(headers(), *DM->ZRs, fill);
    DM->ZQueryRs->Close();
    DM->ZRs->Close();
}

void TfrmPegawai::OpenRecord(quint8 mode)
{
    EditMode = mode;
    openRecordDialog(new TfrmPegawai1(this));
}

void TfrmPegawai::DeleteRow(int row)
{
    DM->ZQueryRs->Close();
    DM->ZQueryRs->setSQL(QStringLiteral("delete from t_pegawai where f_pegawai_id = :kode"));
    DM->ZQueryRs->ParamByName(QStringLiteral("kode")).setValue(Grid->Cells(1, row).toInt());
    DM->ZQueryRs->ExecSQL();
    DM->ZQueryRs->Close();
    LoadList();
}
