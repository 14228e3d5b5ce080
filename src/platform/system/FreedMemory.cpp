#include "platform/system/FreedMemory.h"

// Any header of the C library tells which one it is; without one, the check below would never find glibc's.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

void handBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace velmora
