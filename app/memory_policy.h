// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program's memory is handed back. glibc's malloc serves a block of
// 128 KiB or more by a mapping of its own, returned on free; but the first time
// such a block is freed it raises that threshold to the block's size (up to
// 32 MiB), and the size at which a heap is trimmed to twice that. The program
// makes large blocks now and then on threads of their own and drops them
// again: the coset leaders of a code with 20 check symbols are 8 MiB, and the
// answer key's PDF is compressed in buffers of 16 MiB. After the first of them
// was freed, the later large blocks came from the heaps and stayed resident
// once dropped, up to 15 MB in a thread's heap, which malloc_trim does not
// trim: a day of use grew by steps of megabytes the program no longer held.

#pragma once

// Keeps the threshold where glibc starts it, so that a large block goes back
// when it is freed. Called at the start, before anything large is made.
void useMemoryPolicy();
