#pragma once
// The main window created for a test in the current program folder, the login hook
// bypassed. Kept apart so that only suites that open the main window link the shell.

#include <memory>

class TfrmUtama;

// Creates the data module when missing and a main window in the current program folder.
std::unique_ptr<TfrmUtama> makeMainWindow();
