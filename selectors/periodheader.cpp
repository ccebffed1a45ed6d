/*
 * Builds the selector chain as the header layout and always adds department, academic year and
 * semester to the parts asked for. It turns the chain's chosen(part) into one of four specific
 * signals. params() binds the current choice under the names a statement asks for, with fixed
 * fallbacks for empty choices.
 */
#include "selectors/periodheader.h"

namespace {

TSelectorChain::Options headerOptions(int parts, TSelectorChain::Semesters semesters)
{
    TSelectorChain::Options o;
    // The OR means a parts value of 0 still gives department, year and semester.
    o.parts = TSelectorChain::Parts::fromInt(parts) | TSelectorChain::Jurusan | TSelectorChain::Thakad |
              TSelectorChain::Semester;
    o.layout = TSelectorChain::Layout::Header;
    o.semesters = semesters;
    o.captions = {{TSelectorChain::Progdi, QStringLiteral("PROGDI")}};
    return o;
}

} // namespace

TPeriodHeader::TPeriodHeader(QWidget *parent, int parts, Semesters semesters)
    : TSelectorChain(headerOptions(parts, semesters), parent)
{
    setObjectName(QStringLiteral("PeriodHeader"));
    connect(this, &TSelectorChain::chosen, this, [this](Part part) {
        switch (part) {
        case Jurusan: Q_EMIT departmentChanged(); break;
        case Progdi: Q_EMIT programmeChanged(); break;
        case Angkatan: Q_EMIT cohortChanged(); break;
        case Thakad: Q_EMIT yearChanged(); break;
        // Semester, admission-track and teaching-mode choices raise none of the four signals; only
        // chosen() fires for them.
        default: break;
        }
    });
}

StatementParams TPeriodHeader::params(const QStringList &names) const
{
    // Ids go through toInt, so an unchosen department or programme (empty text) is bound as 0.
    const StatementParams all = {{QStringLiteral("thakad"), thakad()},
                                 {QStringLiteral("semester"), semester()},
                                 {QStringLiteral("jurusan_id"), jurusanId().toInt()},
                                 {QStringLiteral("progdi_id"), progdiId().toInt()},
                                 {QStringLiteral("angkatan"), angkatan()},
                                 {QStringLiteral("jalurmasuk"), jalurMasuk()},
                                 {QStringLiteral("perkuliahan"), cmbPerkuliahan ? perkuliahan() : 1}};
    StatementParams p;
    // The result follows the order of the list above, not the order of names.
    for (const auto &param : all)
        if (names.contains(param.first))
            p.append(param);
    return p;
}
