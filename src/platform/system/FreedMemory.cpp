#include "platform/system/FreedMemory.h"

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
