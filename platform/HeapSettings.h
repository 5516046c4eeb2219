#pragma once
// How the program's heap treats freed memory; the benchmarks of work the program does set it
// the same way, so that they measure what the program does.

// A load or a generation builds many small objects and frees them together; glibc would hand
// that memory back and fault it in afresh on the next run, which costs as much as the work on
// machines with dear page faults. Keeping it changes no result. Called once, before the work.
void KeepFreedMemory();
