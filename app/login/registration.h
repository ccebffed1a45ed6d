#pragma once
// The entry points of the login library: the windows its menu commands open, the login
// window the main window's creation shows, and the idle lock on the main window's timer.

class TfrmUtama;
class IdleSource;

// Registers TfrmUbahPassword, TfrmPeriodeAktifGlobal and TPasswordDlg with the command
// dispatch.
void registerLoginWindows();
// Shows the login window (modeless, centred on the main window).
void ShowLoginWindow(TfrmUtama *main);
// Locks the program after 300 idle seconds; source nullptr: the program's own count.
void InstallIdleLock(TfrmUtama *main, IdleSource *source);
