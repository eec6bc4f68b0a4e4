#pragma once

// Gives the pages that freed memory left in the allocator's arenas back to the system. A burst
// of short-lived allocations (a model built, the driver's shaders compiled for a throw)
// otherwise stays counted against the program until the arena happens to reuse it. It walks
// every arena: a few milliseconds, tens after a large burst; call it off the tick. False where
// the allocator offers no way to do it.
bool ReturnFreedMemory();
