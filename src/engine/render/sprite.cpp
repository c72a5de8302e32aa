/*
 * Looks up textures and sprites by name in the index.xml of their art folder. Both Load functions
 * go through FolderOf, which has ReadFolder build the folder's maps by way of CachedAsset, and
 * return pointers into those maps. A name that is not there ends in a DataError.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <map>

#include "engine/data/assets.h"
#include "engine/data/codec.h"

namespace game::inline engine {
namespace {

/// What the asset build made of one folder of art.
struct ArtFolder {
  // A map's entries stay where they are as others are added, and when the map is moved, so sprites
  // can point to their textures here.
  std::map<std::string, Texture, std::less<>> textures;
  std::map<std::string, Sprite, std::less<>> sprites;
};

template <class T>
T Value(const DataNode& node, std::string_view attribute) {
  return Read<T>(node.Required(attribute));
}

// Keeps the texture's address, so it must be given the entry in the folder's map and not a copy.
Sprite ReadSprite(const DataNode& node, const Texture& texture) {
  return {.name = node.Required("name").text,
          .texture = &texture,
          .uv = Value<Rect>(node, "uv"),
          .size = Value<Vec2>(node, "size"),
          .pivot = Value<Vec2>(node, "pivot"),
          .border = {Value<Vec2>(node, "borderLeftTop"), Value<Vec2>(node, "borderRightBottom")}};
}

ArtFolder ReadFolder(std::string_view name) {
  ArtFolder folder;
  const auto indexPath = AssetPath(fmt::format("art/{}/index.xml", name));
  // A folder without an index counts as empty, so the error comes from Load and gives the full
  // name asked for.
  if (!std::filesystem::exists(indexPath)) return folder;

  const DataNode index = DataNode::Load(indexPath);
  for (const DataNode& node : index.children) {
    const std::string& textureName = node.Required("name").text;
    // The entry is made first and filled in place, which gives the sprites below its final
    // address.
    Texture& texture = folder.textures[textureName];
    texture = {.name = textureName,
               .width = Value<int>(node, "width"),
               .height = Value<int>(node, "height"),
               .repeats = Value<bool>(node, "repeats"),
               .opaque = Value<bool>(node, "opaque")};
    for (const DataNode& sprite : node.children) {
      folder.sprites[sprite.Required("name").text] = ReadSprite(sprite, texture);
    }
  }
  return folder;
}

const ArtFolder& FolderOf(std::string_view picture) {
  // "ui/panel" gives "ui". The maps are still searched by the whole name, folder included.
  const std::string_view name = picture.substr(0, picture.rfind('/'));
  return *CachedAsset<ArtFolder>(name, [name] { return ReadFolder(name); });
}

}  // namespace

const Texture* Texture::Load(std::string_view name) {
  const ArtFolder& folder = FolderOf(name);
  if (const auto found = folder.textures.find(name); found != folder.textures.end()) {
    return &found->second;
  }
  // The picture exists, but only as a sprite, so the message says what is missing.
  if (folder.sprites.contains(name)) {
    throw DataError(fmt::format("\"{}\" needs data-texture to be used as a texture", name));
  }
  throw DataError(fmt::format("there is no texture \"{}\"", name));
}

const Sprite* Sprite::Load(std::string_view name) {
  const ArtFolder& folder = FolderOf(name);
  const auto found = folder.sprites.find(name);
  if (found == folder.sprites.end())
    throw DataError(fmt::format("there is no sprite \"{}\"", name));
  return &found->second;
}

}  // namespace game::inline engine
