// Snapshots: what a camera sees, as an image with transparency and as a file.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/image.h"

namespace game::inline engine {

class Camera;

class Snapshot {
 public:
  struct Device {
    /// Draws the scene as it is now, and returns the whole window's picture.
    std::function<Image()> captureWindow;
    std::function<void(const Image&, const std::filesystem::path&)> savePng;
  };

  /// The viewport of an active camera that no other covers, clear wherever it draws nothing. The
  /// alpha is straight. Both throw std::runtime_error.
  static Image Of(Camera& camera);
  static void SavePng(const Image& image, const std::filesystem::path& path);

  /// For whoever runs the engine.
  static void SetDevice(Device device);
};

}  // namespace game::inline engine
