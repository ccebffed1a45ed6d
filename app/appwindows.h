#pragma once
// Registers the windows of every subsystem library with the command dispatch. Each
// subsystem offers one registration function; the program calls them all at start-up.

void RegisterAllWindows();
// The windows of the shell itself (about box, ...).
void RegisterShellWindows();
