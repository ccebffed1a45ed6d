/*
 * Sets up the selector chain as one row with year and semester captions. It passes each chosen()
 * on as changed() and fills the selectors once it is built.
 */
#include "selectors/filterbar.h"

#include <QHBoxLayout>

namespace {

TSelectorChain::Options barOptions(TSelectorChain::Parts parts)
{
    TSelectorChain::Options o;
    o.parts = parts;
    o.layout = TSelectorChain::Layout::Row;
    o.captions = {{TSelectorChain::Thakad, QStringLiteral("TAHUN AKADEMIK")},
                  {TSelectorChain::Semester, QStringLiteral("SEMESTER")}};
    return o;
}

} // namespace

TAcademicFilterBar::TAcademicFilterBar(Parts parts, QWidget *parent) : TSelectorChain(barOptions(parts), parent)
{
    setObjectName(QStringLiteral("AcademicFilterBar"));
    connect(this, &TSelectorChain::chosen, this, &TAcademicFilterBar::changed);
    fill();
}

QHBoxLayout *TAcademicFilterBar::row() const
{
    // The cast holds because Layout::Row makes build() give the widget a QHBoxLayout.
    return static_cast<QHBoxLayout *>(layout());
}

StatementParams TAcademicFilterBar::params() const
{
    // choiceParams drops any of these three names whose selector the bar does not have.
    return choiceParams({QStringLiteral("jurusan_id"), QStringLiteral("progdi_id"), QStringLiteral("kurikulum")});
}
