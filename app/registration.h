#pragma once
// The shell's entry point as a window library: its own windows (the about box) made
// known by class name.

void registerShellWindows();
