# How every target of the project is compiled.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_FLAGS_RELEASE MATCHES "sanitize=address")
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp)
    link_libraries($<TARGET_OBJECTS:keep_libraries_loaded>)
endif()

set(COMMON_HEADERS <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Gives a target every source file under the folders that follow its name.
function(torvane_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS})
endfunction()
