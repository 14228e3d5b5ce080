option(VELMORA_WERROR "Treat warnings as errors" OFF)
option(VELMORA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(VELMORA_SANITIZE_THREADS "Build with ThreadSanitizer" OFF)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside the standard library and on counted references once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                        -Wno-array-bounds -Wno-use-after-free -Wno-free-nonheap-object)
endif()
# The libraries are position independent for Qt's sake, which would otherwise keep their functions from being inlined.
add_compile_options($<$<CONFIG:Release>:-fno-semantic-interposition>)
if(VELMORA_WERROR)
    add_compile_options(-Werror)
endif()

# A source file names itself by its place in the tree, as traces and checks report it, so that the programs hold no
# folder of the machine that built them.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

# An index out of range stops at once instead of corrupting a document.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(VELMORA_SANITIZE)
    # The vptr check mistakes a valid call through a pointer to a member of a second base for a wrong type.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # A thread that paints a band of the frame and touches what the main thread owns stops the program there.
    add_compile_definitions(VELMORA_BAND_CHECKS)
endif()
if(VELMORA_SANITIZE_THREADS)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # ccache needs the sloppiness and the option to take sources that use a precompiled header; its depend mode
    # spares a preprocessor run on every miss.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

set(VELMORA_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <limits> <map> <memory> <numbers> <optional> <set>
    <source_location> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <vector>)
