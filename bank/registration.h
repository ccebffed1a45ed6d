#pragma once
// The bank window library's windows, made known by class name (platform/mdi.h).

void registerBankWindows();
