/*
 * Registers the six staff, title, regency, school, fee-type and calendar windows by class name,
 * each with a factory that builds a new window under the given parent.
 */
#include "reference/registration_staff.h"

#include "platform/mdi.h"
#include "reference/unitJenisKeuangan.h"
#include "reference/unitKalender.h"
#include "reference/unitPegawai.h"
#include "reference/unitSetupGelarPegawai.h"
#include "reference/unitTabelKabupaten.h"
#include "reference/unitTabelSMU.h"

namespace {

// The name is the string given, not derived from T.
template <class T>
void reg(const char *name)
{
    registerWindow(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new T(parent); });
}

} // namespace

void registerStaffWindows()
{
    reg<TfrmPegawai>("TfrmPegawai");
    reg<TfrmGelarPegawai>("TfrmGelarPegawai");
    reg<TfrmTabelKabupaten>("TfrmTabelKabupaten");
    reg<TfrmTabelSMU>("TfrmTabelSMU");
    reg<TfrmJenisKeuangan>("TfrmJenisKeuangan");
    reg<TfrmKalenderKegiatan>("TfrmKalenderKegiatan");
}
