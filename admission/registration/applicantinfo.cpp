#include "applicantinfo.h"

#include <QMessageBox>

namespace {
ApplicantInfoOpener &replacement()
{
    static ApplicantInfoOpener opener;
    return opener;
}
} // namespace

void setApplicantInfoOpener(ApplicantInfoOpener opener)
{
    replacement() = std::move(opener);
}

void OpenApplicantInformation(QWidget *parent, const ApplicantInfoRequest &request)
{
    if (replacement()) {
        replacement()(parent, request);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("INFORMASI CAMARU"),
                             QStringLiteral("ID CAMARU %1").arg(request.camaruId));
}
