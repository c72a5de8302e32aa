/*
 * Forwards messages to the engine's log while `isDebugBuild` is true and drops them otherwise. The
 * switch is read on each call, so it can be flipped during a run.
 */
#include "core/debug2.h"

#include "engine/base/log.h"

namespace game::core {
namespace {

std::string InContext(std::string_view message, const Object* context) {
  return context ? fmt::format("{} ({})", message, context->path()) : std::string(message);
}

}  // namespace

void Debug2::Log(std::string_view message) {
  // The qualifier is needed, as the class's own Log would hide the engine's. The message is passed
  // as an argument, so braces in it are not taken for placeholders.
  if (isDebugBuild) engine::Log("MYLOG:{}", message);
}

void Debug2::Log(std::string_view message, const Object* context) {
  if (isDebugBuild) engine::Log("{}", InContext(message, context));
}

void Debug2::LogWarning(std::string_view message, const Object* context) {
  if (isDebugBuild) engine::LogWarning("{}", InContext(message, context));
}

void Debug2::LogError(std::string_view message, const Object* context) {
  if (isDebugBuild) engine::LogError("{}", InContext(message, context));
}

void Debug2::DrawLine(Vec3 start, Vec3 end, Color color, float seconds, bool depthTest) {
  if (!isDebugBuild) return;
  engine::Log(
      "DrawLine start=({} {} {}) end=({} {} {}) color=({} {} {} {}) seconds={} depthTest={}",
      start.x, start.y, start.z, end.x, end.y, end.z, color.r, color.g, color.b, color.a, seconds,
      LogText(depthTest));
}

}  // namespace game::core
