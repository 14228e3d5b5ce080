#pragma once

namespace velmora {

/// Gives the system back the pages that freed memory leaves unused. The allocator keeps what a large piece of work
/// frees in the middle of its heaps for later use, so that a program that once built a document's hundreds of
/// megabytes goes on holding them; call this when such work has ended.
void handBackFreedMemory();

} // namespace velmora
