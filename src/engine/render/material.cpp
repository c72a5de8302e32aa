/*
 * Turns data into materials in one of two ways. A name leads through a map to one object that its
 * users share, so a change by one shows for the others, while an element of fields makes a
 * separate object.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/base/process_wide.h"
#include "engine/base/strings.h"
#include "engine/data/assets.h"

namespace game::inline engine {
namespace {

/// Unlike other assets a shared material can be changed, so it does not outlast the engine.
auto& named = ProcessWide<std::map<std::string, SharedMaterial>>();

SharedMaterial NamedMaterial(const DataNode& name) {
  SharedMaterial& material = named[name.text];
  // The entry is still null on first use, and stays so if loading fails, so a later use tries the
  // file again.
  if (material) return material;
  try {
    const DataNode file = DataNode::Load(RequireAsset("materials", name.text, "xml"));
    return material = std::make_shared<Material>(Read<Material>(file));
  } catch (const DataError& error) {
    // Reports the error at the place that named the material.
    name.Fail(error.what());
  }
}

}  // namespace

void Material::Describe(Schema<Material>& schema) {
  schema.Field("shader", &Material::shader)
      .Field("color", &Material::color)
      .Field("texture", &Material::texture)
      .Field("textureScale", &Material::textureScale)
      .Field("textureOffset", &Material::textureOffset)
      .Field("transparent", &Material::transparent)
      .Field("shine", &Material::shine)
      .Field("secondTexture", &Material::secondTexture)
      .Field("secondTextureScale", &Material::secondTextureScale)
      .Field("secondTextureOffset", &Material::secondTextureOffset)
      .Field("blend", &Material::blend);
}

void Codec<SharedMaterial>::Read(const Source& source, SharedMaterial& material) {
  if (!Trim(source.node.text).empty()) {
    material = NamedMaterial(source.node);
    return;
  }
  // Copying first keeps the fields that the element leaves out, and keeps its changes away from
  // others who hold the old material.
  material = std::make_shared<Material>(material ? *material : Material{});
  Codec<Material>::Read(source, *material);
}

}  // namespace game::inline engine
