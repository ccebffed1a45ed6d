/*
 * Registers the seven course, room and lecture-hour windows by class name, each with a factory
 * that builds a new window under the given parent.
 */
#include "reference/registration_courses.h"

#include "platform/mdi.h"
#include "reference/unitEditKelompokMK.h"
#include "reference/unitJamKuliah.h"
#include "reference/unitMatakuliah.h"
#include "reference/unitMatakuliahCetak.h"
#include "reference/unitRuang.h"
#include "reference/unitSalinMatakuliah.h"

namespace {

// The name is the string given, not derived from T.
template <class T>
void reg(const char *name)
{
    registerWindow(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new T(parent); });
}

} // namespace

void registerCourseWindows()
{
    reg<TfrmMatakuliah>("TfrmMatakuliah");
    reg<TfrmEditKelompokMK>("TfrmEditKelompokMK");
    reg<TfrmMatakuliahCetak>("TfrmMatakuliahCetak");
    reg<TfrmSalinMatakuliah>("TfrmSalinMatakuliah");
    reg<TfrmRuang>("TfrmRuang");
    reg<TfrmRuangJurusan>("TfrmRuangJurusan");
    reg<TfrmJamKuliah>("TfrmJamKuliah");
}
