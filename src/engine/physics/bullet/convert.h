// Between the engine's vectors and Bullet's. Only src/engine/physics includes this folder.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace game::inline engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace game::inline engine
