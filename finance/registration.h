#pragma once
// Makes the windows of the finance library known by class name (platform/mdi.h).

void registerFinanceWindows();
