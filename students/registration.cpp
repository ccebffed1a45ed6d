#include "students/registration.h"

#include "platform/mdi.h"
#include "students/unitBrowseMahasiswa.h"
#include "students/unitMahasiswa.h"

namespace {

template <class T>
void reg(const char *name)
{
    registerWindow(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new T(parent); });
}

} // namespace

void registerStudentWindows()
{
    reg<TfrmMahasiswa>("TfrmMahasiswa");
    reg<TfrmBrowseMahasiswa>("TfrmBrowseMahasiswa");
}
