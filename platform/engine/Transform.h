#pragma once
#include "Component.h"
#include "Math.h"

#include <string>
#include <vector>

namespace engine {

// Placement of an object and its place in the hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    // A copy takes the placement only: its place in a hierarchy is the copier's to set.
    Transform(const Transform& other) : Component(other), localPosition(other.localPosition), localRotation(other.localRotation), localScale(other.localScale) {}
    [[nodiscard]] bool IsBehaviour() const override { return false; }

    // World placement.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& p);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    [[nodiscard]] Vector3 eulerAngles() const; // degrees in [0, 360)
    void SetEulerAngles(const Vector3& degrees);
    [[nodiscard]] Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Local placement.
    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    [[nodiscard]] Vector3 localEulerAngles() const; // degrees in [0, 360)
    void SetLocalEulerAngles(const Vector3& degrees);

    [[nodiscard]] Vector3 forward() const;
    [[nodiscard]] Vector3 right() const;
    [[nodiscard]] Vector3 up() const;
    void SetForward(const Vector3& direction);

    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;
    [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const;        // rotation only
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const; // rotation only
    [[nodiscard]] Vector3 TransformVector(const Vector3& v) const;           // rotation and scale

    enum class Space { Self, World };
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }

    // Hierarchy.
    [[nodiscard]] Transform* parent() const { return parent_; }
    [[nodiscard]] Transform* root() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform* GetChild(int index) const; // nullptr when out of range
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    [[nodiscard]] bool IsChildOf(const Transform* other) const;
    // A descendant by name or by path "a/b/c".
    [[nodiscard]] Transform* Find(const std::string& path) const;
    // Path from the root: "Root/Child/Grandchild".
    [[nodiscard]] std::string Path() const;

private:
    friend class World;
    friend class GameObject;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
