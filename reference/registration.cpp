#include "reference/registration.h"

#include "database/loginstate.h"
#include "platform/mdi.h"
#include "reference/unitSearchMahasiswa.h"
#include "reference/unitSearchPTI.h"
#include "reference/unitSearchPegawai.h"
#include "reference/unitSearchProgdiDikti.h"
#include "reference/unitSearchSMU.h"
#include "reference/unitSearchWilayah.h"

namespace {

const char *className(LookupDialog d)
{
    switch (d) {
    case LookupDialog::Mahasiswa: return "TfrmSearchMahasiswa";
    case LookupDialog::Pegawai: return "TfrmSearchPegawai";
    case LookupDialog::Wilayah: return "TfrmSearchWilayah";
    case LookupDialog::SMU: return "TfrmSearchSMU";
    case LookupDialog::PTI: return "TfrmSearchPTI";
    case LookupDialog::ProgdiDikti: return "TfrmSearchProgdiDikti";
    }
    return "";
}

template <class T>
void reg(const char *name)
{
    registerWindow(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new T(parent); });
}

} // namespace

void registerReferenceWindows()
{
    reg<TfrmSearchMahasiswa>("TfrmSearchMahasiswa");
    reg<TfrmSearchPegawai>("TfrmSearchPegawai");
    reg<TfrmSearchWilayah>("TfrmSearchWilayah");
    reg<TfrmSearchSMU>("TfrmSearchSMU");
    reg<TfrmSearchPTI>("TfrmSearchPTI");
    reg<TfrmSearchProgdiDikti>("TfrmSearchProgdiDikti");
}

void OpenLookupDialog(LookupDialog dialog, quint8 code, bool maximised)
{
    CallerCode = code;
    const QString name = QString::fromLatin1(className(dialog));
    if (!isWindowRegistered(name))
        registerReferenceWindows();
    QWidget *w = createRegisteredWindow(name, nullptr);
    if (!w)
        return;
    w->setWindowFlag(Qt::Window);
    if (maximised)
        w->setWindowState(Qt::WindowMaximized);
    else
        centreOnScreen(w);
    showModalAndFree(w);
}
