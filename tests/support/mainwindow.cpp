/*
 * Makes a main window for a test, creating the shared data module only when absent and clearing
 * the login hook.
 */
#include "tests/support/mainwindow.h"

#include "app/unitUtama.h"
#include "database/datamodule.h"
#include "tests/support/programfolder.h"

std::unique_ptr<TfrmUtama> makeMainWindow()
{
    initAppResources();
    if (!DM)
        DM = new TDM;
    TfrmUtama::showLogin = nullptr;
    return std::make_unique<TfrmUtama>();
}
