#pragma once
// Makes the windows of the students' finances known by class name (platform/mdi.h).

void registerFinanceWindows();
