/*
 * Keeps a game object's local position, rotation and scale and works out its world placement on
 * demand. Setters store local values and call MarkDirty, which flags the subtree; the next world
 * read rebuilds the matrix and rotation, ancestors first, and caches them. World setters convert
 * their argument into the parent's space and then use the local setters. Hierarchy calls go to the
 * owning game object, because a transform holds no parent or child pointers of its own.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

#include "engine/scene/GameObject.h"

namespace tf {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::MarkDirty() {
    // Counted before the early return, so that a second write without a read in between still
    // changes the version.
    ++version_;
    // A dirty transform's subtree is already dirty: nobody can have read a child's world
    // placement since, because reading it cleans the parent chain first.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    for (int i = 0; i < owner_.childCount(); ++i) {
        owner_.GetChild(i)->transform().MarkDirty();
    }
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized so that rounding errors do not build up over many small turns and skew the
    // matrix.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Read from right to left: scale first, then rotate, then move.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::toMat4(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        // Recurses upwards and leaves the whole parent chain clean. MarkDirty's early return
        // relies on this: a clean transform never has a dirty ancestor.
        world_ = p != nullptr ? p->localToWorldMatrix() * local : local;
        worldRotation_ = p != nullptr ? p->rotation() * localRotation_ : localRotation_;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    // Called for its side effect of refreshing worldRotation_.
    localToWorldMatrix();
    return worldRotation_;
}

// Multiplies the scales up the chain axis by axis and ignores rotation: (2, 1, 1) above (3, 1, 1)
// gives (6, 1, 1). With a rotated child under an uneven scale the result is only an approximation
// of the matrix.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    const Transform* par = parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
    // 0).
    SetLocalPosition(par != nullptr ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* par = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(par != nullptr ? glm::inverse(par->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(const glm::vec3& direction) {
    // A direction shorter than about 1e-6 cannot be normalized reliably, so the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    glm::vec3 up(0, 1, 0);
    // Within about 0.8 degrees of vertical, the cross product of direction and up nearly vanishes
    // and gives no usable right axis, so z stands in for up.
    if (std::abs(glm::dot(glm::normalize(direction), up)) > 0.9999f) {
        up = glm::vec3(0, 0, 1);
    }
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    if (glm::dot(dir, dir) < 1e-12f) {
        return;
    }
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) {
        up = glm::vec3(0, 0, 1);
    }
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::Translate(const glm::vec3& delta, bool relativeToSelf) {
    // A self-relative delta is turned by the world rotation but not scaled: (0, 0, 1) moves one
    // world unit along forward().
    SetPosition(position() + (relativeToSelf ? rotation() * delta : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool relativeToSelf) {
    const glm::quat r = FromEuler(eulerDegrees);
    if (relativeToSelf) {
        // Multiplying on the right turns about the object's own axes; the world case below
        // multiplies on the left.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Needs an invertible matrix, so no scale on the chain may be zero.
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_.SetParent(parent != nullptr ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return owner_.childCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* c = owner_.GetChild(index);
    return c != nullptr ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* f = owner_.Find(path);
    return f != nullptr ? &f->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    return owner_.GetSiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    owner_.SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    // An index beyond any real child count, which saves asking the parent for its count. It
    // depends on the game object taking such an index as the last place.
    owner_.SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so a transform counts as its own child.
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Rotation applied about Z, then X, then Y: q = qY * qX * qZ.
glm::quat Transform::FromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::toMat3(q);
    // m = Ry * Rx * Rz; m[col][row]. Row 1, column 2 holds -sin(x).
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // asin gives -90 to 90 degrees, where cos(x) is not negative; it therefore cancels out of both
    // atan2 calls below.
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // Brings negative angles round to positive ones: -90 becomes 270.
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        return deg < 0.0f ? deg + 360.0f : deg;
    };
    // At the lock only the combination of y and z is defined, and z comes out as 0: FromEuler of
    // (90, 30, 10) comes back as about (90, 20, 0).
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace tf
