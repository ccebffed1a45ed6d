#pragma once
// Registers the windows of the shell and of every window library with the command
// dispatch, so each menu command opens its real window; the program calls it at start-up.
void registerProgramWindows();
