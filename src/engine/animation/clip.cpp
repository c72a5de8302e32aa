/*
 * Turns XML elements into clips and works out a track's value at a given time. Each child of a
 * clip becomes an event or a track, and a track's element name is the property it changes. The
 * reader enforces what playback relies on: at least one key a track, key times that rise, and a
 * length for clips that loop. Files are loaded through the asset cache, while `From` also serves
 * clips written inside other elements.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/data/assets.h"
#include "engine/data/attributes.h"

namespace game::inline engine {
namespace {

TrackValue ReadValue(Property property, const DataNode& node) {
  switch (property) {
    case Property::Scale:
      // A single number scales all axes alike, so 0.8 reads as (0.8, 0.8, 0.8). Anything else is
      // read as three numbers.
      if (const auto uniform = ParseFloat(node.text)) return {Vec3(*uniform)};
      [[fallthrough]];
    case Property::Position:
    case Property::Rotation:
      return {Read<Vec3>(node)};
    case Property::Color: {
      const auto color = Read<Color>(node);
      return {Vec3(color.r, color.g, color.b)};
    }
    case Property::Alpha:
      // Alpha fills all three numbers, and the player takes it back from x.
      return {Vec3(Read<float>(node))};
    case Property::Active:
    case Property::Enabled:
      return {.flag = Read<bool>(node)};
  }
  return {};
}

Track ReadTrack(const DataNode& node) {
  AllowOnly(node, {"path", "component", "ease", "value"});
  // The element's own name is read as the enum, so the names in `EnumNames` are also the track
  // elements.
  const auto property = Read<Property>(node.WithText(node.name));
  Track track{{property, ReadOr<std::string>(node, "path", "")}};
  if (property == Property::Enabled) track.target.component = node.Required("component").text;

  if (const DataNode* constant = node.Attribute("value")) {
    // `value` is a key at time 0, so any `Key` beside it has to come later than 0.
    track.keys.push_back({0, ReadValue(property, *constant)});
  }
  for (const DataNode& key : node.children) {
    if (key.name != "Key") key.Fail(fmt::format("a track holds keys, not <{}>", key.name));
    AllowOnly(key, {"time", "value", "ease"});
    const auto time = Read<float>(key.Required("time"));
    // Equal times are refused too, because `At` divides by the gap between two keys.
    if (!track.keys.empty() && time <= track.keys.back().time) {
      key.Fail("a key has to be later than the one before");
    }
    // The key's own ease comes first, then the track's, then linear.
    track.keys.push_back({time, ReadValue(property, key.Required("value")),
                          ReadOr(key, "ease", ReadOr(node, "ease", Ease::Linear))});
  }
  if (track.keys.empty()) node.Fail("a track needs a value or keys");
  return track;
}

}  // namespace

// Holds the first key's value before it and the last one's after it. Between keys the numbers are
// mixed while the flag stays that of the earlier key. With linear keys of 0.8 at 0 and 1 at 0.3,
// time 0.15 is halfway and gives 0.9. There has to be at least one key.
TrackValue Track::At(float seconds) const {
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  TrackValue value = last.value;
  if (next != keys.end()) {
    const float way = Eased(next->ease, (seconds - last.time) / (next->time - last.time));
    value.numbers = glm::mix(last.value.numbers, next->value.numbers, way);
  }
  return value;
}

void Clip::Cue::Describe(Schema<Cue>& schema) {
  schema.Field("time", &Cue::time).Field("path", &Cue::path).Field("method", &Cue::method);
}

const Clip* Clip::Load(std::string_view name) {
  return CachedAsset<Clip>(name, [name] {
    const std::filesystem::path file = RequireAsset("animations", name, "xml");
    Clip clip = From(DataNode::Load(file));
    if (clip.name.empty()) clip.name = file.stem();
    return clip;
  });
}

Clip Clip::From(const DataNode& node) {
  AllowOnly(node, {"name", "length", "loop"});
  Clip clip{.name = ReadOr<std::string>(node, "name", ""), .loop = ReadOr(node, "loop", false)};
  float end = 0;
  for (const DataNode& child : node.children) {
    // Keys are in order, so the last is a track's latest. A track up to 0.3 and an event at 0.5
    // give a length of 0.5.
    end = std::max(end, child.name == "Event"
                            ? clip.events.emplace_back(Read<Cue>(child)).time
                            : clip.tracks.emplace_back(ReadTrack(child)).keys.back().time);
  }
  // Stable, so events at the same time are called in the order they are written.
  std::ranges::stable_sort(clip.events, {}, &Cue::time);
  clip.length = ReadOr(node, "length", end);
  // Playback divides by the length to find the lap and the time within it.
  if (clip.loop && clip.length <= 0) node.Fail("a clip that loops needs a length");
  return clip;
}

}  // namespace game::inline engine
