#pragma once
// The department's room list and its dialog are the twins of the central room list and
// live beside them.
#include "reference/unitRuang.h"
