#pragma once
// The memory the reader's parsers take. A long token makes expat hold it whole in its buffer and
// copy its value into a pool, both grown by doubling; through the heap, each step would leave
// the block before it behind as free room the process keeps. Blocks of a MiB and more are pages
// mapped for them alone instead: they grow in place of the pages and go back whole when freed.
#include <expat.h>

const XML_Memory_Handling_Suite& ExpatMemory();
