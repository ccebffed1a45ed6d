/*
 * Shows, for the admission year, each admission programme's morning, evening and reserve class
 * capacities beside the number of applicants who have re-registered in each. The constructor
 * builds the header, the refresh bar, the recap grid and the scrolling message. It then reads the
 * year once into year_ and loads the grid. The refresh timer and a double-click on the grid both
 * rerun LoadReRegistrationRecap with that same year, and closing the dialog resumes the idle lock.
 */
#include "admission/registration/unitPemantauDaftarUlang.h"

#include "database/dataset.h"
#include "database/statements.h"
#include "platform/admissionheader.h"
#include "platform/livescreen.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// There are nine headers for eight data fields. After every load, column 0 (the programme code) is
// hidden and the untitled column 8 is widened to 300.
const QStringList RecapHeaders = {QStringLiteral("KODE PS"),        QStringLiteral("PROGRAM STUDI"),
                                  QStringLiteral("KAPASITAS PAGI"), QStringLiteral("DAFTAR PAGI"),
                                  QStringLiteral("KAPASITAS SORE"), QStringLiteral("DAFTAR SORE"),
                                  QStringLiteral("CADANGAN"),       QStringLiteral("DAFTAR CADANGAN"),
                                  QString()};

const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

} // namespace

TfrmPemantauDaftarUlang::TfrmPemantauDaftarUlang(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPemantauDaftarUlang"));
    setWindowTitle(QStringLiteral("INFORMASI PENDAFTARAN CALON MAHASISWA BARU IKW"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new TAdmissionHeader(this);
    txtAngkatan = header->txtAngkatan;
    layout->addWidget(header);
    auto *bar = new QHBoxLayout;
    // Every tick reloads the whole grid with year_, which only the constructor sets, so the year
    // shown cannot change while the dialog stays open.
    refresh = new TRefreshTimer(this, [this] { LoadReRegistrationRecap(); });
    bar->addWidget(new QLabel(QStringLiteral("Refresh Time"), this));
    bar->addWidget(refresh->cmbInterval);
    bar->addWidget(new QLabel(QStringLiteral("REKAPITULASI DAFTAR ULANG CAMARU"), this), 1, Qt::AlignCenter);
    layout->addLayout(bar);

    GridRekapitulasi = new TStringGrid(this, QStringLiteral("GridRekapitulasi"));
    GridRekapitulasi->setBanding(false);
    GridRekapitulasi->setRowSelect(true);
    GridRekapitulasi->setSortOnClick(false);
    GridRekapitulasi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridRekapitulasi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only column 1, the programme name, is left aligned; every other column, including the hidden
    // code and the untitled last one, is centred.
    for (int col = 0; col < RecapHeaders.size(); ++col)
        GridRekapitulasi->setColAlignment(col, col == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    // Data rows are white, every even one money green.
    GridRekapitulasi->setColorHook([](int, int row, const QString &) {
        // Row 0 is the header and gets an invalid colour. Data rows then alternate: row 1 white,
        // row 2 green, row 3 white, and so on.
        return row == 0 ? QColor() : row % 2 == 0 ? MoneyGreen : QColor(Qt::white);
    });
    // A scroll area delivers its mouse events to its viewport, so the filter watches the viewport
    // rather than the grid itself.
    GridRekapitulasi->viewport()->installEventFilter(this);
    layout->addWidget(GridRekapitulasi, 1);

    txtScroll = new TScrollingText(this);
    layout->addWidget(txtScroll);
    closeOnEscape(this);

    // year_ must be set before the first load, because the recap query binds it.
    guarded([this] {
        year_ = AdmissionYear();
        txtAngkatan->setText(year_);
        txtScroll->setText(nativeValue(QStringLiteral("select f_pesanpmb from t_utility limit 1")));
        LoadReRegistrationRecap();
    });
}

void TfrmPemantauDaftarUlang::LoadReRegistrationRecap()
{
    // The one year is bound under six names, one per placeholder. Capacity kinds 1, 2 and 3 pair
    // with the class letters 'A', 'B' and 'C' of the count function. Rows come ordered by study
    // group, then by admission code.
    const QString a = year_;
    const Dataset rows = nativeRows(
        QStringLiteral("select f_kodeprogdi, f_namaprogdi, f_kodepmb, "
                       "fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan1, 1) as pagi, "
                       "fn_jumlahdaftarulangcamaru(:angkatan2, f_kelompokstudi, f_kodepmb, 'A') as daftarpagi, "
                       "fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan3, 2) as sore, "
                       "fn_jumlahdaftarulangcamaru(:angkatan4, f_kelompokstudi, f_kodepmb, 'B') as daftarsore, "
                       "fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan5, 3) as cadangan, "
                       "fn_jumlahdaftarulangcamaru(:angkatan6, f_kelompokstudi, f_kodepmb, 'C') as daftarcadangan "
                       "from t_progdipmb order by f_kelompokstudi, f_kodepmb"),
        {{QStringLiteral("angkatan1"), a}, {QStringLiteral("angkatan2"), a}, {QStringLiteral("angkatan3"), a},
         {QStringLiteral("angkatan4"), a}, {QStringLiteral("angkatan5"), a}, {QStringLiteral("angkatan6"), a}});
    // The grid holds exactly the programmes there are, however many.
    fillLiveGrid(GridRekapitulasi, RecapHeaders, rows,
                 {QStringLiteral("f_kodeprogdi"), QStringLiteral("f_namaprogdi"), QStringLiteral("pagi"),
                  QStringLiteral("daftarpagi"), QStringLiteral("sore"), QStringLiteral("daftarsore"),
                  QStringLiteral("cadangan"), QStringLiteral("daftarcadangan")},
                 25);
    // The two widths are set after the auto-size, so they are the widths that remain.
    GridRekapitulasi->AutoSizeColumns(10);
    GridRekapitulasi->setColWidth(0, 0);
    GridRekapitulasi->setColWidth(8, 300);
}

bool TfrmPemantauDaftarUlang::eventFilter(QObject *watched, QEvent *event)
{
    // A double-click on the grid chooses its font and reloads it.
    if (watched == GridRekapitulasi->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The reload, wrapped in guarded, is handed to chooseWidgetFont as its callback. Returning
        // true keeps the double-click from reaching the grid.
        chooseWidgetFont(GridRekapitulasi, [this] { guarded([this] { LoadReRegistrationRecap(); }); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPemantauDaftarUlang::closeEvent(QCloseEvent *event)
{
    // The idle lock is resumed before the base class handles the close, so an ignored close still
    // resumes it.
    resumeIdleLock();
    QDialog::closeEvent(event);
}
