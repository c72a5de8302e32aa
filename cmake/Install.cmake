# What `cmake --install` lays out: the game, its assets, a desktop entry and an icon.

install(TARGETS mahjong RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/mahjong.desktop DESTINATION share/applications)
install(FILES ${ASSET_SOURCES}/art/app/icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME mahjong.svg)

# The build's asset folder is partly links, which install(DIRECTORY) would copy as links.
install(CODE "set(asset_root [[${ASSET_ROOT}]])")
install(CODE [[
  file(GLOB_RECURSE assets FOLLOW_SYMLINKS RELATIVE "${asset_root}" "${asset_root}/*")
  foreach(asset IN LISTS assets)
    file(REAL_PATH "${asset_root}/${asset}" real_file)
    cmake_path(GET asset PARENT_PATH folder)
    cmake_path(GET asset FILENAME name)
    file(INSTALL "${real_file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/mahjong/${folder}"
         RENAME "${name}" MESSAGE_NEVER)
  endforeach()
]])
