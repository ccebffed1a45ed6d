#pragma once
// Readable failures: texts print as text, not as their UTF-16 units.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
