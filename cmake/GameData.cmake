# Where the game's data lives, in the build tree and once installed: the executable reads it at
# the same path relative to its own folder in both.
#
# Install:    <prefix>/bin/gunner reads <prefix>/share/pacific-gunner, with a desktop entry and
#             an icon for application menus beside it.
# Build tree: build/src/gunner reads build/share/pacific-gunner, which links to the source tree's
#             scenes and templates (edits show without a rebuild) and to the textures the texture
#             tool paints into build/assets/textures.
include(GNUInstallDirs)

set(GUNNER_BUILD_BIN_DIR ${PROJECT_BINARY_DIR}/src)
set(GUNNER_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/pacific-gunner)
file(RELATIVE_PATH GUNNER_DATA_FROM_BINARY /prefix/${CMAKE_INSTALL_BINDIR}
    /prefix/${GUNNER_INSTALL_DATA_DIR})
cmake_path(SET build_data_dir NORMALIZE ${GUNNER_BUILD_BIN_DIR}/${GUNNER_DATA_FROM_BINARY})
cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${build_data_dir} NORMALIZE data_inside_build)
if(NOT data_inside_build)
    message(FATAL_ERROR "The data folder ${GUNNER_INSTALL_DATA_DIR} must lie beside the "
        "executable's folder ${CMAKE_INSTALL_BINDIR} for the build tree to mirror an install")
endif()

set(GUNNER_TEXTURE_DIR ${PROJECT_BINARY_DIR}/assets/textures)
file(MAKE_DIRECTORY ${build_data_dir} ${GUNNER_TEXTURE_DIR})
file(GLOB source_asset_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/*)
foreach(folder ${source_asset_folders} ${GUNNER_TEXTURE_DIR})
    if(IS_DIRECTORY ${folder})
        get_filename_component(name ${folder} NAME)
        file(CREATE_LINK ${folder} ${build_data_dir}/${name} SYMBOLIC)
    endif()
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${GUNNER_INSTALL_DATA_DIR})
install(DIRECTORY ${GUNNER_TEXTURE_DIR} DESTINATION ${GUNNER_INSTALL_DATA_DIR}
    PATTERN .painted EXCLUDE
    PATTERN icon.png EXCLUDE
    PATTERN icon-*.png EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/pacific-gunner.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GUNNER_TEXTURE_DIR}/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME pacific-gunner.png)
