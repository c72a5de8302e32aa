# Lays out the folder that the programs read their assets from: share/mahjong, beside bin.

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_ROOT ${PROJECT_BINARY_DIR}/share/mahjong)
file(MAKE_DIRECTORY ${ASSET_ROOT})

# Data that is read as it is written is linked, so an edit shows without a build.
file(GLOB plain_assets CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/*)
list(REMOVE_ITEM plain_assets art sound)
foreach(entry ${plain_assets})
  file(CREATE_LINK ${ASSET_SOURCES}/${entry} ${ASSET_ROOT}/${entry} SYMBOLIC)
endforeach()

set(ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)
set(RENDERED_ART ${PROJECT_BINARY_DIR}/rendered_art)

# It links none of the game's libraries, so that a change to them packs nothing again.
add_executable(pack_art ${ASSET_TOOLS}/pack_art.cpp src/platform/image_file.cpp
                        src/platform/texture_file.cpp src/engine/data/assets.cpp)
target_include_directories(pack_art PRIVATE src)
target_link_libraries(pack_art PRIVATE fmt::fmt pugixml::pugixml PkgConfig::graphics)

# Sets `result` to a text that changes whenever one of the programs does.
function(fingerprint_programs result)
  foreach(program ${ARGN})
    find_program(${program}_PATH ${program} REQUIRED)
    file(SHA1 ${${program}_PATH} hash)
    string(APPEND hashes ${hash})
  endforeach()
  string(SHA1 hash ${hashes})
  set(${result} ${hash} PARENT_SCOPE)
endfunction()

fingerprint_programs(ART_PROGRAMS rsvg-convert)
fingerprint_programs(SOUND_PROGRAMS sox abc2midi fluidsynth)

# Renders a source through the user's cache. Further arguments are files that it also reads.
function(render_asset programs renderer source output)
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${ASSET_SOURCES} OUTPUT_VARIABLE name)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${ASSET_TOOLS}/cached.sh ${programs} ${ASSET_TOOLS}/${renderer} ${source} ${output}
            ${ARGN}
    DEPENDS ${ASSET_TOOLS}/${renderer} ${source} ${ARGN}
    COMMENT "Rendering ${name}"
    VERBATIM)
endfunction()

# Renders the pictures of one folder under art/ and packs them into its textures.
function(add_art_folder folder)
  file(GLOB parts ${ASSET_SOURCES}/art/${folder}/_*.svg)
  file(GLOB sources ${ASSET_SOURCES}/art/${folder}/[!_]*.svg)
  foreach(source ${sources})
    cmake_path(GET source STEM LAST_ONLY name)
    set(picture ${RENDERED_ART}/${folder}/${name}.png)
    render_asset(${ART_PROGRAMS} render_art.sh ${source} ${picture} ${parts})
    list(APPEND names ${name})
    list(APPEND pictures ${picture})
  endforeach()
  add_custom_command(
    OUTPUT ${ASSET_ROOT}/art/${folder}/index.xml
    COMMAND pack_art ${folder} ${ASSET_SOURCES}/art ${RENDERED_ART} ${ASSET_ROOT}/art ${names}
    DEPENDS pack_art ${pictures}
    COMMENT "Packing art/${folder}"
    VERBATIM)
endfunction()

file(GLOB_RECURSE art_folders CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/art
     ${ASSET_SOURCES}/art/*.svg)
list(FILTER art_folders EXCLUDE REGEX "/_[^/]*$")
list(TRANSFORM art_folders REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES art_folders)
foreach(folder ${art_folders})
  add_art_folder(${folder})
  list(APPEND built_assets ${ASSET_ROOT}/art/${folder}/index.xml)
endforeach()

# The window system wants its icon as a plain picture.
set(icon ${ASSET_ROOT}/art/app/icon.png)
render_asset(${ART_PROGRAMS} render_art.sh ${ASSET_SOURCES}/art/app/icon.svg ${icon})
list(APPEND built_assets ${icon})

file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/sound/*.sox
     ${ASSET_SOURCES}/sound/*.abc)
foreach(sound ${sounds})
  cmake_path(REPLACE_EXTENSION sound LAST_ONLY ogg OUTPUT_VARIABLE clip)
  render_asset(${SOUND_PROGRAMS} render_sound.sh ${ASSET_SOURCES}/${sound} ${ASSET_ROOT}/${clip})
  list(APPEND built_assets ${ASSET_ROOT}/${clip})
endforeach()

# Everything that is rendered at build time hangs on this target.
add_custom_target(assets ALL DEPENDS ${built_assets})
