#include "applicantinfo.h"

#include <QMessageBox>

void OpenApplicantInformation(QWidget *parent, const ApplicantInfoRequest &request) {
  QMessageBox::information(parent, QStringLiteral("INFORMASI CAMARU"),
                           QStringLiteral("ID CAMARU %1").arg(request.camaruId));
}
