/*
 * Sets up the selector chain as two rows, with curricula drawn from the chosen programme and a
 * "Sem / Cawu" caption. It passes each chosen() on as changed(part) and fills the selectors as
 * soon as it is built.
 */
#include "selectors/classchain.h"

#include "database/sqlparams.h"

namespace {

TSelectorChain::Options chainOptions(TSelectorChain::Parts parts)
{
    TSelectorChain::Options o;
    o.parts = parts;
    o.layout = TSelectorChain::Layout::TwoRows;
    o.curricula = TSelectorChain::Curricula::OfProgramme;
    o.captions = {{TSelectorChain::Semester, QStringLiteral("Sem / Cawu")}};
    return o;
}

} // namespace

TClassChain::TClassChain(Parts parts, QWidget *parent) : TSelectorChain(chainOptions(parts), parent)
{
    setObjectName(QStringLiteral("ClassChain"));
    connect(this, &TSelectorChain::chosen, this, &TClassChain::changed);
    fill();
}

StatementParams TClassChain::params(const QString &sql) const
{
    // Only the "$"-prefixed names that occur in sql are bound, and only for the selectors the
    // chain has.
    return choiceParams(parseNamedParams(sql, QStringLiteral("$")).occurrences);
}
