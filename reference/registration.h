#pragma once
// The reference window library's entry points: its windows made known by class name
// (platform/mdi.h), and the opening of a lookup dialog for an opener.

#include "reference/lookupwriteback.h"

#include <QtGlobal>

void registerReferenceWindows();

// The opening of a lookup: CallerCode := code, a new dialog centred on the screen (or
// maximised), shown modally and freed. The chosen row is already in the opener's
// controls when this returns.
void OpenLookupDialog(LookupDialog dialog, quint8 code, bool maximised = false);
