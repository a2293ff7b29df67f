# How everything is compiled and linked.
option(COURT_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(COURT_LAZY_LINK "Let a function that is declared but not yet written fail only when it is called" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Wno-missing-field-initializers)
# Formulas round after every step, as the servers' do. A sum of wild numbers from a reply wraps, and is not undefined.
add_compile_options(-ffp-contract=off -fwrapv)
add_link_options(-fuse-ld=mold)

if(COURT_LAZY_LINK)
    add_link_options(LINKER:-z,lazy LINKER:--allow-shlib-undefined)
else()
    add_link_options(LINKER:--no-undefined)
endif()

if(COURT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr,null,alignment
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Paths are made relative, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

set(common_headers
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <ranges> <set> <string> <unordered_map>
    <utility> <variant> <vector> <fmt/core.h>)
