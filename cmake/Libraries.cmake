# The outside libraries. packages.txt lists the Debian packages that bring them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf glesv2 bullet openal sqlite3 yaml-cpp)

add_library(Recast INTERFACE)
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${name}_LIBRARY})
endforeach()
