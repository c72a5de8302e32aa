// Clip: keyed changes to an object and its descendants, read from a file under animations/.
//
//   <Clip name="Pop">
//     <Scale path="Panel" ease="OutBack">
//       <Key time="0" value="0.8"/><Key time="0.3" value="1"/>
//     </Scale>
//     <Event time="0.3" method="FadeStars"/>
//   </Clip>
//
// docs/scenes.md lists the kinds of track.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/schema.h"
#include "engine/motion/ease.h"

namespace game::inline engine {

enum class Property { Position, Rotation, Scale, Color, Alpha, Active, Enabled };

constexpr auto EnumNames(Property) {
  return std::to_array<std::string_view>(
      {"Position", "Rotation", "Scale", "Color", "Alpha", "Active", "Enabled"});
}

/// The value of any property. Numbers glide from key to key; a flag changes at its keys.
struct TrackValue {
  Vec3 numbers;
  bool flag = false;
};

/// What a track changes.
struct TrackTarget {
  Property property = Property::Position;
  std::string path;       ///< Empty for the animated object itself.
  std::string component;  ///< The class that an Enabled track switches.

  bool operator==(const TrackTarget&) const = default;
};

struct Track {
  struct Keyframe {
    float time = 0;  ///< Seconds.
    TrackValue value;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
  };

  TrackTarget target;
  std::vector<Keyframe> keys;  ///< At least one, in order of time.

  TrackValue At(float seconds) const;
};

struct Clip {
  /// Calls a described method of the object at `path`.
  struct Cue {
    float time = 0;
    std::string path;
    std::string method;

    static void Describe(Schema<Cue>& schema);
  };

  std::string name;  ///< That of its file unless given.
  float length = 0;  ///< Seconds; up to its last key or event unless given.
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;

  static const Clip* Load(std::string_view name);
  /// Reads an element of any name that is written like a clip. Throws DataError.
  static Clip From(const DataNode& node);
};

}  // namespace game::inline engine
