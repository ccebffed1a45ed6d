#pragma once
// The admission selection window library's windows, made known by class name
// (platform/mdi.h).

void registerAdmissionSelectionWindows();
