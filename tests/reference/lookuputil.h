#pragma once
// The fixture rows every lookup test searches for.

#include "tests/support/gui.h"

// Rows the lookups find: one per dialog, with names no other row shares.
void insertLookupFixtures();
