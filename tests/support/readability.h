#pragma once
#include "app/runtime/readability.h"

namespace support {
using runtime::ReadabilityProblems;
using runtime::ReadabilityRules;
}  // namespace support
