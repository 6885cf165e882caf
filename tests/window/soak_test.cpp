// SPDX-FileCopyrightText: 2026 The omikuji developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/soak.h"

#include <gtest/gtest.h>

namespace {

// A short soak: every press ends where the sequence demands, and memory
// stays flat once the first cycle has warmed the caches. The long run is
// bench/soak_bench.
TEST(Soak, EveryPressEndsInItsStateAndMemoryStaysFlat)
{
    const SoakFigures figures = soak(5 * 11);
    EXPECT_EQ(figures.presses, 55);
    for (const std::string& fault : figures.faults)
        ADD_FAILURE() << fault;
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed blocks back in its quarantine, so memory
    // grows under it whatever the program does.
    EXPECT_LT(figures.residentAtEnd, figures.residentAfterFirstCycle + (1u << 20))
        << "resident memory grew from " << figures.residentAfterFirstCycle << " to " << figures.residentAtEnd
        << " bytes";
#endif
}

}  // namespace
