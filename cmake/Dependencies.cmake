# Every dependency is a Debian package installed by scripts/setup.sh (scripts/web.sh for the
# browser build, which has its own list).
if(EMSCRIPTEN)
    include(cmake/WebDependencies.cmake)
    return()
endif()

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)

if(GUNNER_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(GUNNER_BUILD_BENCH)
    find_package(benchmark REQUIRED)
endif()

add_library(gunner_bullet INTERFACE)
target_include_directories(gunner_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(gunner_bullet INTERFACE ${BULLET_LINK_LIBRARIES})

add_library(gunner_stb INTERFACE)
target_include_directories(gunner_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})
