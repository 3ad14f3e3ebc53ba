# The browser build's dependencies: SDL2 and Bullet built for the web by scripts/web.sh into
# GUNNER_WEB_PREFIX, the header-only Debian libraries read from the host, and emscripten's own
# OpenGL ES, OpenAL and threads.
set(GUNNER_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed SDL2 and Bullet for the web")
if(NOT EXISTS "${GUNNER_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "No web SDL2 in '${GUNNER_WEB_PREFIX}': build with scripts/web.sh")
endif()

# Only the header-only libraries' own folders are linked in, so no host C or C++ header is
# ever found in place of emscripten's.
set(GUNNER_HOST_HEADERS ${PROJECT_BINARY_DIR}/host-include)
foreach(folder glm nlohmann spdlog fmt CLI stb)
    if(NOT EXISTS /usr/include/${folder})
        message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/web.sh")
    endif()
    file(MAKE_DIRECTORY ${GUNNER_HOST_HEADERS})
    file(CREATE_LINK /usr/include/${folder} ${GUNNER_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()

function(gunner_web_headers name)
    add_library(${name} INTERFACE IMPORTED)
    target_include_directories(${name} SYSTEM INTERFACE ${GUNNER_HOST_HEADERS} ${ARGN})
endfunction()

gunner_web_headers(glm::glm)
gunner_web_headers(nlohmann_json::nlohmann_json)
gunner_web_headers(CLI11::CLI11)
gunner_web_headers(spdlog::spdlog)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)

add_library(gunner_stb INTERFACE)
target_include_directories(gunner_stb SYSTEM INTERFACE ${GUNNER_HOST_HEADERS}/stb)

add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${GUNNER_WEB_PREFIX}/include)
target_link_libraries(SDL2::SDL2 INTERFACE ${GUNNER_WEB_PREFIX}/lib/libSDL2.a)

add_library(gunner_bullet INTERFACE)
target_include_directories(gunner_bullet SYSTEM INTERFACE ${GUNNER_WEB_PREFIX}/include/bullet)
target_link_libraries(gunner_bullet INTERFACE
    ${GUNNER_WEB_PREFIX}/lib/libBulletDynamics.a
    ${GUNNER_WEB_PREFIX}/lib/libBulletCollision.a
    ${GUNNER_WEB_PREFIX}/lib/libLinearMath.a)

# WebGL 2 comes with the browser; OpenAL and the threads stand-ins with emscripten.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
target_link_options(PkgConfig::OPENAL INTERFACE -lopenal)
add_library(Threads::Threads INTERFACE IMPORTED)
