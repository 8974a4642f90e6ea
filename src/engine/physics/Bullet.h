/*
 * Converts vectors, rotations, poses and shapes between the engine's types and Bullet's; the two
 * order a quaternion differently, w first here and last in Bullet.
 */
#pragma once

#include "engine/physics/Volume.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

/// Between our types and Bullet's. Private to this folder, as is every header that includes it.
namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline btTransform PoseOf(const Volume& volume) {
    return ToBullet(volume.center, volume.rotation);
}

inline std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    if (volume.isBox)
        return std::make_unique<btBoxShape>(ToBullet(volume.extents));
    // A round volume without a middle line is a plain sphere.
    if (volume.extents.y == 0)
        return std::make_unique<btSphereShape>(volume.radius);
    // Bullet's capsule height leaves out the caps: a radius of 0.5 and a half line of 0.5 give 1,
    // though it stands 2 tall.
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.extents.y);
}

} // namespace engine
