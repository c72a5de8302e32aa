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

# Everything that is rendered at build time hangs on this target.
add_custom_target(assets ALL)
