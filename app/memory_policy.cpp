// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/memory_policy.h"

#include <cstdlib> // names the C library: __GLIBC__ is defined from here on

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void useMemoryPolicy()
{
#if defined(__GLIBC__)
    // Setting the threshold at all turns its adjustment off. The trimming
    // threshold is set as well: a large block freed before this call may have
    // raised it already.
    constexpr int kOwnMappingFrom = 128 * 1024;
    constexpr int kTrimFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimFrom);
#endif
}
