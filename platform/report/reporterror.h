#pragma once
// Errors of the report engine. A template error names the file, line and column so that
// whoever writes templates by hand finds the fault at once.

#include "database/errors.h"

class ReportError : public TarveloError {
public:
    using TarveloError::TarveloError;
    static ReportError at(const QString &file, qint64 line, qint64 column, const QString &what)
    {
        return ReportError(QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(what));
    }
};

// No printer to print on, or the printer refused the job.
class PrintError : public TarveloError {
public:
    using TarveloError::TarveloError;
};
