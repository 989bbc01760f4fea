// Bullet shapes from collider descriptions, and which kinds of object Bullet pairs up.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/bullet_world.h"

namespace pe {

namespace bullet {

// Bullet pairs two objects only if each mask contains the other's group, so the table has to stay
// symmetric: a group added to one case must also be added to its partner's. Static solids and
// kinematic bodies, for example, do not list each other and so make no contacts.
int MaskOf(int group) {
    switch (group) {
        case kStaticSolid:
            return kDynamic | kMovingTrigger;
        case kDynamic:
            return kStaticSolid | kDynamic | kKinematic | kStaticTrigger | kMovingTrigger | kCharacter;
        case kKinematic:
            return kDynamic | kStaticTrigger | kMovingTrigger;
        case kStaticTrigger:
            return kDynamic | kKinematic | kMovingTrigger | kCharacter;
        case kMovingTrigger:
            return kStaticSolid | kDynamic | kKinematic | kStaticTrigger | kMovingTrigger | kCharacter;
        case kCharacter:
            return kDynamic | kStaticTrigger | kMovingTrigger;
        default:
            return 0;
    }
}

namespace {
float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// Bullet hands a query on a height field every triangle of the cells under its box and one more cell
// on each side, and a shape sweep runs a full time-of-impact test on each of them: a standing player's
// ground probe met twelve triangles, of which four reach it. Passing on only the triangles whose bounds reach
// the box (widened by the field's margin) gives the same answers, in the same order, for far less work.
class CulledHeightfield final : public btHeightfieldTerrainShape {
  public:
    using btHeightfieldTerrainShape::btHeightfieldTerrainShape;

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override {
        const btVector3 pad(getMargin() + kSlack, getMargin() + kSlack, getMargin() + kSlack);
        InBox filter(*callback, aabbMin - pad, aabbMax + pad);
        btHeightfieldTerrainShape::processAllTriangles(&filter, aabbMin, aabbMax);
    }

  private:
    static constexpr btScalar kSlack = 0.01f;

    class InBox final : public btTriangleCallback {
      public:
        InBox(btTriangleCallback& inner, const btVector3& min, const btVector3& max)
            : inner_(inner), min_(min), max_(max) {}
        void processTriangle(btVector3* triangle, int part, int index) override {
            if (TestTriangleAgainstAabb2(triangle, min_, max_)) inner_.processTriangle(triangle, part, index);
        }

      private:
        btTriangleCallback& inner_;
        btVector3 min_, max_;
    };
};
}  // namespace

std::unique_ptr<Shape> BuildShape(const ShapeDesc& d, const Vec3& scale) {
    auto s = std::make_unique<Shape>();
    const Vec3 k = glm::abs(scale);
    switch (d.kind) {
        case ShapeKind::Box: {
            Vec3 h = glm::max(d.halfExtents * k, Vec3(1e-4f));
            s->shape = std::make_unique<btBoxShape>(ToBt(h));
            s->volume = 8 * h.x * h.y * h.z;
            break;
        }
        case ShapeKind::Sphere: {
            float r = std::max(d.radius * std::max({k.x, k.y, k.z}), 1e-4f);
            s->shape = std::make_unique<btSphereShape>(r);
            s->volume = 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case ShapeKind::Capsule: {
            float along = d.axis == 0 ? k.x : d.axis == 1 ? k.y : k.z;
            float across = d.axis == 0 ? MaxAbs(k.y, k.z) : d.axis == 1 ? MaxAbs(k.x, k.z) : MaxAbs(k.x, k.y);
            float r = std::max(d.radius * across, 1e-4f);
            float cylinder = std::max(d.height * along - 2 * r, 0.0f);
            if (d.axis == 0)
                s->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (d.axis == 2)
                s->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                s->shape = std::make_unique<btCapsuleShape>(r, cylinder);
            s->volume = kPi * r * r * (cylinder + 4.0f / 3.0f * r);
            break;
        }
        case ShapeKind::Mesh: {
            const TriangleMesh& m = *d.mesh;
            s->vertices.reserve(m.vertices.size() * 3);
            for (const Vec3& v : m.vertices)
                for (int i = 0; i < 3; ++i) s->vertices.push_back(v[i] * scale[i]);
            for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
                if (m.indices[i] < m.vertices.size() && m.indices[i + 1] < m.vertices.size() &&
                    m.indices[i + 2] < m.vertices.size())
                    for (int j = 0; j < 3; ++j) s->indices.push_back(static_cast<int>(m.indices[i + j]));
            if (s->indices.empty()) return nullptr;
            s->meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(s->indices.size() / 3), s->indices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(m.vertices.size()), s->vertices.data(),
                3 * static_cast<int>(sizeof(btScalar)));
            s->shape = std::make_unique<btBvhTriangleMeshShape>(s->meshArray.get(), true);
            break;
        }
        case ShapeKind::HeightField: {
            s->field = d.heightField;
            const HeightField& f = *s->field;
            s->minHeight = f.MinHeight();
            s->maxHeight = f.MaxHeight();
            auto terrain = std::make_unique<CulledHeightfield>(f.samplesX, f.samplesZ, f.heights.data(),
                                                               s->minHeight, s->maxHeight, 1, true);
            terrain->setLocalScaling(btVector3(f.cellSizeX * k.x, k.y, f.cellSizeZ * k.z));
            // Flipped quad edges split each cell along (x, z)-(x+1, z+1), as HeightField documents.
            // A coarse grid of height ranges lets a ray skip the cells it passes high above.
            terrain->buildAccelerator();
            s->shape = std::move(terrain);
            break;
        }
    }
    return s;
}

// The offset follows the signed scale, so mirroring moves it to the other side: a centre of (1, 0,
// 0) at scale (-2, 1, 1) becomes (-2, 0, 0).
btTransform CenterOf(const ShapeDesc& d, const Vec3& scale) {
    return btTransform(btQuaternion::getIdentity(), ToBt(d.center * scale));
}

}  // namespace bullet

}  // namespace pe
