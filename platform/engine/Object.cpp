/*
 * Gives new and copied objects the next id from one shared counter; assignment copies just the
 * name, and the token holds no ownership.
 */
#include "Object.h"

namespace engine {
namespace {
uint64_t nextId = 1;
}

Object::Object() : id_(nextId++) {}
Object::Object(const Object& other) : std::enable_shared_from_this<Object>(), name(other.name), id_(nextId++) {}
Object& Object::operator=(const Object& other) {
    name = other.name;
    return *this;
}

std::weak_ptr<const void> Object::LifetimeToken() const {
    auto self = weak_from_this();
    return std::weak_ptr<const void>(self);
}

} // namespace engine
