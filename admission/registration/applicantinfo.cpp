/*
 * Opens the applicant information dialog, or hands the request to the opener that
 * setApplicantInfoOpener installed in its place.
 */
#include "applicantinfo.h"

#include "admission/registration/unitInformasiCamaru.h"
#include "platform/mdi.h"

namespace {
// The function-local static is created on first use, whichever of the two functions runs first.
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
    auto *dialog = new TfrmInformasiCamaru(request, parent);
    centreOnScreen(dialog);
    showModalAndFree(dialog);
}
