#pragma once
// Makes the windows of the marks known by class name (platform/mdi.h).

void registerGradeWindows();
