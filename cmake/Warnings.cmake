# Every target of the project builds with these warnings, and warnings stop the build.
add_library(gunner_warnings INTERFACE)
target_compile_options(gunner_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual
    -Wno-missing-field-initializers)
# GCC 12 warns of overlapping copies inside std::string's insert when it inlines
# `"text" + string` at -O3 (GCC bug 105329); the copies do not overlap.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(gunner_warnings INTERFACE -Wno-restrict)
endif()
# GCC's local shadowing check has no clang equivalent of the same scope.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(gunner_warnings INTERFACE -Wshadow=local)
endif()

add_library(gunner_sanitize INTERFACE)
if(GUNNER_SANITIZE)
    target_compile_options(gunner_sanitize INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(gunner_sanitize INTERFACE -fsanitize=address,undefined)
    # Sanitizer builds check misuse too (platform/base/assertion.h), as debug builds do.
    target_compile_definitions(gunner_sanitize INTERFACE GUNNER_ASSERTIONS)
    if(GUNNER_FUZZ)
        # Coverage for libFuzzer in all the code a fuzz target reaches, not only in the target.
        target_compile_options(gunner_sanitize INTERFACE -fsanitize=fuzzer-no-link)
    endif()
endif()

# Project code links this: warnings, sanitizers and the include root.
add_library(gunner_defaults INTERFACE)
target_link_libraries(gunner_defaults INTERFACE gunner_warnings gunner_sanitize)
target_include_directories(gunner_defaults INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Source names in messages (__FILE__) are relative to the tree, not this machine's paths.
target_compile_options(gunner_defaults INTERFACE -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
target_compile_definitions(gunner_defaults INTERFACE
    GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
# Every build rounds each operation alike, so a recording replays the same on all of them: no
# fused multiply-adds that one compiler makes where the other does not (GCC fuses across
# statements by default wherever the target has FMA; clang within one).
target_compile_options(gunner_defaults INTERFACE -ffp-contract=off)
if(EMSCRIPTEN)
    # The game throws and catches; emscripten's libc++ has coroutines only in their experimental
    # form, which its clang calls deprecated; its inline JavaScript names arguments $0.
    target_compile_options(gunner_defaults INTERFACE -fexceptions)
    target_compile_options(gunner_warnings INTERFACE
        -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
    target_link_options(gunner_defaults INTERFACE -fexceptions)
    # Each library reads the heaviest common headers once.
    target_precompile_headers(gunner_defaults INTERFACE
        <algorithm> <functional> <map> <memory> <string> <unordered_map> <vector>
        <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
endif()

# Tests and benchmarks read the tree's own asset folders by their paths; the game finds its
# data relative to the executable instead (src/app/data_dirs.h).
add_library(gunner_tree_assets INTERFACE)
target_compile_definitions(gunner_tree_assets INTERFACE
    GUNNER_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    GUNNER_BUILD_ASSETS="${PROJECT_BINARY_DIR}/assets")

# Wraps a gunner library so it gets the project defaults. Each folder of src/ is one library;
# the folder is kept with it for the include check (gunner_write_layers).
function(gunner_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC gunner_defaults)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES GUNNER_FOLDER ${folder})
    set_property(GLOBAL APPEND PROPERTY GUNNER_LIBRARIES ${name})
endfunction()

# Writes the layering as the libraries' links declare it, one line per folder of src/:
# "<folder>:<folder it links>;<folder it links>;...". scripts/check_layers.sh holds every
# include to it.
function(gunner_write_layers file)
    get_property(libraries GLOBAL PROPERTY GUNNER_LIBRARIES)
    set(lines "")
    foreach(library IN LISTS libraries)
        get_target_property(folder ${library} GUNNER_FOLDER)
        get_target_property(links ${library} LINK_LIBRARIES)
        set(linked_folders "")
        foreach(link IN LISTS links)
            if(link IN_LIST libraries)
                get_target_property(linked_folder ${link} GUNNER_FOLDER)
                list(APPEND linked_folders ${linked_folder})
            endif()
        endforeach()
        string(APPEND lines "${folder}:${linked_folders}\n")
    endforeach()
    file(WRITE ${file} "${lines}")
endfunction()
