/*
 * Builds the selection bar. The admission header and the bar are placed in the caller's layout,
 * then a study-group combo (and, for GroupAndLocation, a location combo) is filled from code
 * tables. Controls go into row_, the current horizontal row; wrap closes it with a stretch and
 * opens a new row beneath. The getters read the header's year and column 0 of the combos, and
 * params packs them as named statement parameters.
 */
#include "admission/selection/selectionbar.h"

#include "platform/admissionheader.h"
#include "platform/columncombo.h"
#include "platform/widgets.h"
#include "selectors/codetables.h"
#include "selectors/unitLibrary.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

TSelectionBar::TSelectionBar(QWidget *window, QBoxLayout *layout, Parts parts, const char *groupName)
    : QWidget(window), rows_(new QVBoxLayout(this)), row_(new QHBoxLayout)
{
    // The header belongs to the window, not the bar, and sits above the bar in the caller's
    // layout.
    Header = new TAdmissionHeader(window);
    layout->addWidget(Header);
    layout->addWidget(this);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->addLayout(row_);
    // The cohort is set once here, so a later change of the admission year does not reach a window
    // that is already open.
    Header->setYear(AdmissionYear());
    cmbKelompokStudi = new TColumnComboBox(this, QString::fromLatin1(groupName));
    addLabelled(QStringLiteral("BIDANG STUDI"), cmbKelompokStudi);
    FillCodeCombo(cmbKelompokStudi, "t_kelompokstudi");
    if (parts == GroupAndLocation) {
        cmbLokasi = new TColumnComboBox(this, QStringLiteral("cmbLokasi"));
        addLabelled(QStringLiteral("LOKASI DAFTAR"), cmbLokasi);
        FillCodeCombo(cmbLokasi, "k_lokasipendaftaran");
    }
    // A bar short of room squeezes the programmes a window adds, never the study group or
    // the location, whose few items read whole.
    for (TColumnComboBox *c : {cmbKelompokStudi, cmbLokasi})
        if (c)
            c->setSizePolicy(QSizePolicy::Minimum, c->sizePolicy().verticalPolicy());
}

void TSelectionBar::addLabelled(const QString &caption, QWidget *w)
{
    auto *box = new QVBoxLayout;
    box->addWidget(new QLabel(caption, this));
    box->addWidget(w);
    row_->addLayout(box);
}

void TSelectionBar::wrap()
{
    row_->addStretch();
    row_ = new QHBoxLayout;
    rows_->addLayout(row_);
}

QPushButton *TSelectionBar::addButton(const char *name, const QString &caption)
{
    // The button's parent is the window, but it is laid out at the bottom of the bar's current
    // row.
    QPushButton *b = makeButton(parentWidget(), name, caption);
    row_->addWidget(b, 0, Qt::AlignBottom);
    return b;
}

QString TSelectionBar::angkatan() const
{
    return Header->year();
}

QString TSelectionBar::kelompok() const
{
    return cmbKelompokStudi->selectedText(0);
}

QString TSelectionBar::lokasi() const
{
    // A bar without a location gives an empty string.
    return cmbLokasi ? cmbLokasi->selectedText(0) : QString();
}

StatementParams TSelectionBar::params() const
{
    StatementParams p{{QStringLiteral("angkatan"), angkatan()}, {QStringLiteral("kelompok"), kelompok()}};
    // lokasipendaftaran is present only with a location combo, so a statement that uses it needs a
    // GroupAndLocation bar.
    if (cmbLokasi)
        p.append({QStringLiteral("lokasipendaftaran"), lokasi()});
    return p;
}
