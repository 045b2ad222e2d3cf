/*
 * Computes world placement on demand from the local position, rotation and scale by walking up the
 * parent chain; nothing is cached, so each query costs the depth of the object. World setters
 * convert back into the parent's space and store local values. Parent and child links are kept in
 * step by SetParent, and the walks rely on its refusal to form a cycle.
 */
#include "Transform.h"

#include "Log.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    // Read from right to left: a point is scaled, then rotated, then moved. Parent matrices go on
    // the left for the same reason.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Matrix4x4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Needs a non-zero scale on each axis up the chain, because a zero makes the matrix singular.
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// The parent's scale and rotation apply too: local (1, 0, 0) under an unrotated parent at the
// origin with scale 2 lies at (2, 0, 0).
Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }
void Transform::SetPosition(const Vector3& p) { localPosition = parent_ ? parent_->InverseTransformPoint(p) : p; }
Quaternion Transform::rotation() const { return parent_ ? glm::normalize(parent_->rotation() * localRotation) : localRotation; }
void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation; normalizing keeps rounding errors from
    // building up.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}
Vector3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quat::Euler(d)); }
Vector3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d) { localRotation = Quat::Euler(d); }
// Multiplies axis by axis and ignores rotation, so it's only approximate below a rotated parent
// with uneven scale.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vector3 Transform::forward() const { return rotation() * Vec3::forward; }
Vector3 Transform::right() const { return rotation() * Vec3::right; }
Vector3 Transform::up() const { return rotation() * Vec3::up; }
void Transform::SetForward(const Vector3& d) { SetRotation(Quat::LookRotation(d)); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
// A w of 0 leaves out the translation, where the point versions use 1 to include it.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.0f)); }

void Transform::Rotate(const Vector3& e, Space relativeTo) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    const Quaternion q = Quat::Euler(e);
    if (relativeTo == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion q = Quat::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& d, Space relativeTo) {
    // The self direction is rotated but not scaled, so a delta of length 1 moves one world unit
    // even under a scaled parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(d) : d));
}

void Transform::LookAt(const Vector3& p, const Vector3& worldUp) { SetRotation(Quat::LookRotation(p - position(), worldUp)); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// An object counts as its own child here, which is how SetParent also refuses an object as its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("Cannot make an object a child of itself or of its own children: " + Path());
        return;
    }
    // Read before the links change, since these values are computed through the old parent.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // World scale 6 under a parent of scale 2 becomes local 3. On an axis where the parent's
        // scale is zero, the world value is kept to avoid dividing by zero.
        localScale = Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // The new parent may differ in active state, so it's worked out again; a root counts as having
    // an active parent.
    if (GameObject* go = gameObject(); go != nullptr && go->inWorld_ && !go->IsDestroyed())
        go->RefreshActiveInHierarchy(parent_ == nullptr || parent_->gameObject()->activeInHierarchy());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings: moving A to 1 in A, B, C
    // gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The full count is one too many once this child is taken out, and the clamp turns it into the
    // end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs a copy.
    const auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

// Each part between slashes is matched against direct children only. The first live match is taken
// with no way back, so a later sibling of the same name isn't tried. An empty part looks for a
// child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current != nullptr && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (!child->IsDestroyed() && child->gameObject()->name == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::Path() const {
    const GameObject* go = gameObject();
    std::string path = go ? go->name : std::string();
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) path = t->gameObject()->name + "/" + path;
    return path;
}

} // namespace engine
