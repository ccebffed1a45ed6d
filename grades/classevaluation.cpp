/*
 * Holds two class-evaluation pieces. TPeriodGradeView is a dialog listing one student's course
 * grades for one period, with an optional read-only grade-point field. TClassEvaluationWindow is a
 * working window with a class chain, Browse and Exit buttons and a grid. Its classStudentsSql
 * builds the query of a class's students, classParams binds that query from the chain, and
 * showPeriodGrades opens the dialog for a grid row. The grid must hold the student id in column 1
 * for showPeriodGrades to find it.
 */
#include "grades/classevaluation.h"

#include "database/sqlparams.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPeriodGradeView::TPeriodGradeView(QWidget *parent, const char *instance, const Period &period,
                                   const QString &orderBy, const QString &ipCaption, const QString &ip)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(instance));
    setWindowTitle(QStringLiteral("Histori Nilai Mahasiswa"));
    auto *layout = new QVBoxLayout(this);
    // The grade-point row exists only when a caption is given; an empty grade point shows "0.00".
    if (!ipCaption.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(ipCaption, this));
        edtIP = new QLineEdit(ip.isEmpty() ? QStringLiteral("0.00") : ip, this);
        edtIP->setObjectName(QStringLiteral("edtIP"));
        edtIP->setReadOnly(true);
        edtIP->setMaximumWidth(80);
        row->addWidget(edtIP);
        row->addStretch();
        layout->addLayout(row);
    }
    Grid = new TStringGrid(this);
    // The id column stays visible here, unlike the tariff grid's hidden id.
    Grid->setIdColumnHidden(false);
    Grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    btnTutup = makeButton(this, "BitBtn1", QStringLiteral("&Tutup"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnTutup);
    layout->addLayout(bottom);
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::accept);
    resize(760, 420);

    GridFill fill;
    int col = 1;
    // The seven view fields fill columns 1 to 7, leaving column 0 for the row number.
    for (const char *f : {"f_kodemk", "f_namamk", "f_tugas", "f_uts", "f_uas", "f_nilaiakhir", "f_nilaihuruf"})
        fill.fields.append({QString::fromLatin1(f), col++});
    // Only the view's own column list is pasted: the order comes from the program, never
    // from an operator.
    guarded([&] {
        // One row-value comparison matches student, year, semester and teaching mode together. The
        // student id text is bound as an integer.
        fillNative(Grid,
                   {QStringLiteral("NO"), QStringLiteral("KODEMK"), QStringLiteral("MATAKULIAH"), QStringLiteral("TUGAS"),
                    QStringLiteral("UTS"), QStringLiteral("UAS"), QStringLiteral("NILAI AKHIR"),
                    QStringLiteral("HURUF MUTU")},
                   QStringLiteral("select   * from v_krshistori where (f_mahasiswa_id, f_thakad, f_semester, "
                                  "f_perkuliahan) =  (:mahasiswa_id, :thakad, :semester, :perkuliahan) order by ") +
                       orderBy + u' ',
                   {{QStringLiteral("mahasiswa_id"), TextToInt(period.mahasiswaId)},
                    {QStringLiteral("thakad"), period.thakad},
                    {QStringLiteral("semester"), period.semester},
                    {QStringLiteral("perkuliahan"), period.perkuliahan}},
                   fill);
    });
}

TClassEvaluationWindow::TClassEvaluationWindow(QWidget *parent, const char *instance, const QString &caption,
                                               TClassChain::Parts parts)
    : QWidget(parent)
{
    QLabel *image = nullptr;
    layout_ = beginWorkingWindow(this, instance, caption, &image);
    Chain = new TClassChain(parts, this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout_->addWidget(Chain);
    buttons_ = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    buttons_->addWidget(btnBrowse);
    buttons_->addWidget(btnKeluar);
    buttons_->addStretch();
    layout_->addLayout(buttons_);
    Grid = new TStringGrid(this);
    layout_->addWidget(Grid, 1);
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

QString TClassEvaluationWindow::classStudentsSql(const QString &columns, const QString &orderBy)
{
    // The caller's columns are pasted right after f_angkatan, so they need their own leading
    // comma. A student is listed only if they have credits in the semester, belong to the class,
    // have status code 'A' and have a study plan in that class and package, within the programme
    // and curriculum.
    return QStringLiteral(" select distinct f_mahasiswa_id,f_nim, f_nama , f_angkatan") + columns +
           QStringLiteral(
               "   from t_mahasiswa   where fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) > 0   "
               "and fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(:semester)) = :kelas   and "
               "fn_statusaktifmhs_kode(f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'   and exists (select distinct "
               "f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = t_mahasiswa.f_mahasiswa_id and (f_thakad, "
               "f_semester, f_kelas, f_paket) = (:thakad, :semester, :kelas, :paket  ) )     and f_progdi_id = "
               ":progdi_id   and f_kurikulum = :kurikulum   order by ") +
           orderBy + u' ';
}

StatementParams TClassEvaluationWindow::classParams(const QString &sql) const
{
    StatementParams p = Chain->params(sql);
    // f_paket is a number: a package not chosen matches no row.
    const QString paket = Chain->paket();
    // The package is bound only when the statement names :paket. An unchosen package binds null,
    // which equals nothing in SQL.
    if (parseNamedParams(sql, QStringLiteral("$")).occurrences.contains(QStringLiteral("paket")))
        p.append({QStringLiteral("paket"), paket.isEmpty() ? QVariant() : QVariant(TextToInt(paket))});
    return p;
}

void TClassEvaluationWindow::showPeriodGrades(int row, const char *instance, const QString &orderBy,
                                              const QString &ipCaption, const QString &ip)
{
    // The header row and rows without a student id open nothing.
    if (row < 1 || Grid->Cells(1, row).isEmpty())
        return;
    // The period always uses teaching mode 1 with the chain's year and semester.
    const TPeriodGradeView::Period period{Grid->Cells(1, row), Chain->thakad(), Chain->semester(), 1};
    // The view has no parent and is shown modally, then freed by showModalAndFree.
    auto *view = new TPeriodGradeView(nullptr, instance, period, orderBy, ipCaption, ip);
    centreOnScreen(view);
    showModalAndFree(view);
}
