#include "base/freed_memory.h"

#include <cstdlib>  // the C library's own macros (__GLIBC__) come with its headers

// Under AddressSanitizer every allocation goes to the sanitizer's allocator and glibc's arenas
// stay unmade: walking them crashes. The sanitizer's allocator keeps what it keeps anyway.
#if defined(__SANITIZE_ADDRESS__)
#define THOUSAND_GLIBC_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THOUSAND_GLIBC_ALLOCATOR 0
#endif
#endif
#if !defined(THOUSAND_GLIBC_ALLOCATOR) && defined(__GLIBC__)
#define THOUSAND_GLIBC_ALLOCATOR 1
#endif

#if THOUSAND_GLIBC_ALLOCATOR
#include <malloc.h>
#endif

bool ReturnFreedMemory() {
#if THOUSAND_GLIBC_ALLOCATOR
  malloc_trim(0);
  return true;
#else
  return false;
#endif
}
