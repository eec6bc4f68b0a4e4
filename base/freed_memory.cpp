#include "base/freed_memory.h"

#include <cstdlib>  // the C library's own macros (__GLIBC__) come with its headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
  return true;
#else
  return false;
#endif
}
