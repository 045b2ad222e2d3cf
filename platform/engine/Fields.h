/*
 * Turns JSON into typed C++ fields and back from one registration per type. FieldsOf builds a
 * type's FieldList once by calling its Fields function; each Field or Property call adds an entry
 * whose closures go to the FieldCodec chosen by the value type. ReadFields looks up the JSON keys
 * in that list and reports unknown keys and wrong shapes through the LoadContext. Object
 * references are not read in place: they are deferred on the context, and can later be remapped
 * from one set of objects to another.
 */
#pragma once
#include "DataAsset.h"
#include "GameObject.h"
#include "Handle.h"
#include "LoadContext.h"
#include "Math.h"
#include "Template.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// Explicit field registration for scene files, templates, data assets and
// saved records. A type lists its fields once:
//     template <class F> static void Fields(F& f) { Base::Fields(f); f.Field("speed", &Me::speed); }
// Enums are named through an ADL function in their own namespace:
//     std::span<const engine::EnumEntry<Kind>> EnumEntries(Kind);
namespace engine {

using json = nlohmann::json;

// One enumerator and its text in JSON. If two names share a value, both are read and the first is
// written.
template <class E> struct EnumEntry {
    E value;
    const char* name;
};

class GameObject;
class Component;
std::shared_ptr<DataAsset> LoadAssetForField(const std::string& path, LoadContext& ctx, const std::string& field);
std::shared_ptr<const Template> LoadTemplateForField(const std::string& path, LoadContext& ctx, const std::string& field);
std::string DescribeJson(const json& j);

// Finds out whether T has a static Fields function that takes a FieldList of T. FieldList is only
// declared at this point, which is enough, since the check needs no more than a reference to it.
template <class T, class = void> struct HasFields : std::false_type {};
template <class T> struct FieldList;
template <class T> struct HasFields<T, std::void_t<decltype(T::Fields(std::declval<FieldList<T>&>()))>> : std::true_type {};

template <class T, class = void> struct HasEnumEntries : std::false_type {};
template <class T> struct HasEnumEntries<T, std::void_t<decltype(EnumEntries(std::declval<T>()))>> : std::true_type {};

// Reads and writes one value kind. Read returns false when the json has the wrong shape.
template <class T, class = void> struct FieldCodec {
    // The size is never 0, but the test depends on T, so it fails only when an unsupported type is
    // actually used.
    static_assert(sizeof(T) == 0, "no FieldCodec for this field type");
};

template <> struct FieldCodec<bool> {
    static const char* Expected() { return "true or false"; }
    static bool Read(const json& j, bool& v, LoadContext&, const std::string&) {
        if (!j.is_boolean()) return false;
        v = j.get<bool>();
        return true;
    }
    static json Write(const bool& v) { return v; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static const char* Expected() { return std::is_integral_v<T> ? "a whole number" : "a number"; }
    static bool Read(const json& j, T& v, LoadContext&, const std::string&) {
        if (!j.is_number()) return false;
        if constexpr (std::is_integral_v<T>) {
            // Out-of-range numbers are refused, never wrapped or cast undefinedly.
            constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
            if (j.is_number_float()) {
                const double d = j.get<double>();
                // The negated range test also refuses NaN, for which both comparisons are false.
                // 3.0 is taken as 3, 3.5 is refused, and for a uint8_t so is 256.0.
                if (!(d >= lo && d <= hi) || d != std::floor(d)) return false;
                v = static_cast<T>(d);
                return true;
            }
            // The parser stores non-negative integers as unsigned, so this branch takes ordinary
            // values such as 7, and the signed one below gets mainly negatives.
            if (j.is_number_unsigned()) {
                const auto u = j.get<unsigned long long>();
                if (u > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
                v = static_cast<T>(u);
                return true;
            }
            const auto i = j.get<long long>();
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<long long>(std::numeric_limits<T>::min()) || i > static_cast<long long>(std::numeric_limits<T>::max())) return false;
            } else {
                // The sign is tested first: cast to unsigned, -1 becomes the largest value and
                // would pass the range test of a 64-bit field.
                if (i < 0 || static_cast<unsigned long long>(i) > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
            }
            v = static_cast<T>(i);
            return true;
        }
        v = j.get<T>();
        return true;
    }
    static json Write(const T& v) { return v; }
};

template <> struct FieldCodec<std::string> {
    static const char* Expected() { return "text"; }
    static bool Read(const json& j, std::string& v, LoadContext&, const std::string&) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
    static json Write(const std::string& v) { return v; }
};

template <int N> bool ReadFloats(const json& j, float* out) {
    if (!j.is_array() || j.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!j[static_cast<size_t>(i)].is_number()) return false;
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

template <> struct FieldCodec<Vector2> {
    static const char* Expected() { return "[x, y]"; }
    // ReadFloats writes through the address of the first component, so this and the vector codecs
    // below rely on the components lying next to each other in memory.
    static bool Read(const json& j, Vector2& v, LoadContext&, const std::string&) { return ReadFloats<2>(j, &v.x); }
    static json Write(const Vector2& v) { return json::array({v.x, v.y}); }
};
template <> struct FieldCodec<Vector3> {
    static const char* Expected() { return "[x, y, z]"; }
    static bool Read(const json& j, Vector3& v, LoadContext&, const std::string&) { return ReadFloats<3>(j, &v.x); }
    static json Write(const Vector3& v) { return json::array({v.x, v.y, v.z}); }
};
template <> struct FieldCodec<Vector4> {
    static const char* Expected() { return "[x, y, z, w]"; }
    static bool Read(const json& j, Vector4& v, LoadContext&, const std::string&) { return ReadFloats<4>(j, &v.x); }
    static json Write(const Vector4& v) { return json::array({v.x, v.y, v.z, v.w}); }
};
template <> struct FieldCodec<Quaternion> {
    static const char* Expected() { return "Euler angles [x, y, z] in degrees"; }
    static bool Read(const json& j, Quaternion& v, LoadContext&, const std::string&) {
        // The angles go to a temporary first, so a bad list leaves the quaternion as it was. Write
        // turns the rotation back into angles, which need not be the same numbers that were read.
        Vector3 e;
        if (!ReadFloats<3>(j, &e.x)) return false;
        v = Quat::Euler(e);
        return true;
    }
    static json Write(const Quaternion& v) { return FieldCodec<Vector3>::Write(Quat::ToEuler(v)); }
};
template <> struct FieldCodec<Color> {
    static const char* Expected() { return "a colour \"#RRGGBB[AA]\" or [r, g, b, a]"; }
    static bool Read(const json& j, Color& v, LoadContext&, const std::string&) {
        if (j.is_string()) {
            bool ok = false;
            const Color c = Color::FromHex(j.get<std::string>().c_str(), &ok);
            if (ok) v = c;
            return ok;
        }
        // Three numbers mean an opaque colour: [1, 0, 0] reads as red with alpha 1. Anything else
        // must be a list of four numbers, which ReadFloats checks.
        if (j.is_array() && j.size() == 3) {
            float f[3];
            if (!ReadFloats<3>(j, f)) return false;
            v = Color(f[0], f[1], f[2], 1);
            return true;
        }
        return ReadFloats<4>(j, &v.r);
    }
    static json Write(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && HasEnumEntries<E>::value>> {
    static const char* Expected() { return "one of the enumeration's names"; }
    static bool Read(const json& j, E& v, LoadContext&, const std::string&) {
        using U = std::underlying_type_t<E>;
        // A number is taken as the underlying value without looking it up in the entries, which
        // also reads back what Write gives for a value that has no name.
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<U>());
            return true;
        }
        auto byName = [&](const std::string& name, E& out) {
            for (const auto& entry : EnumEntries(E{}))
                if (name == entry.name) {
                    out = entry.value;
                    return true;
                }
            return false;
        };
        if (j.is_string()) return byName(j.get<std::string>(), v);
        // The named values are combined with a bitwise or: names standing for 1 and 4 give 5. An
        // empty list gives 0, and one unknown name refuses the whole list with v unchanged.
        if (j.is_array()) { // flags
            U bits = 0;
            for (const auto& item : j) {
                E one{};
                if (!item.is_string() || !byName(item.get<std::string>(), one)) return false;
                bits = static_cast<U>(bits | static_cast<U>(one));
            }
            v = static_cast<E>(bits);
            return true;
        }
        return false;
    }
    static json Write(const E& v) {
        // The first entry with the same value names it; a value without one, such as a combination
        // of flags, is written as its number.
        for (const auto& entry : EnumEntries(E{}))
            if (entry.value == v) return entry.name;
        return static_cast<std::underlying_type_t<E>>(v);
    }
};
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && !HasEnumEntries<E>::value>> {
    static const char* Expected() { return "a whole number"; }
    static bool Read(const json& j, E& v, LoadContext&, const std::string&) {
        if (!j.is_number_integer()) return false;
        v = static_cast<E>(j.get<std::underlying_type_t<E>>());
        return true;
    }
    static json Write(const E& v) { return static_cast<std::underlying_type_t<E>>(v); }
};

template <class V> struct FieldCodec<std::vector<V>> {
    static const char* Expected() { return "a list"; }
    static bool Read(const json& j, std::vector<V>& v, LoadContext& ctx, const std::string& field) {
        if (!j.is_array()) return false;
        v.clear();
        // Sized once before any item is read: a Handle item keeps a pointer to its slot for the
        // deferred step, and growing the vector item by item would move the slots.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string item = field + "[" + std::to_string(i) + "]";
            if (!FieldCodec<V>::Read(j[i], v[i], ctx, item)) {
                ctx.Fail(item, FieldCodec<V>::Expected(), &j[i]);
                return true; // reported here, with the item's own name
            }
        }
        return true;
    }
    static json Write(const std::vector<V>& v) {
        json out = json::array();
        for (const auto& item : v) out.push_back(FieldCodec<V>::Write(item));
        return out;
    }
    static void Remap(std::vector<V>& v, LoadContext& ctx) {
        if constexpr (requires(V& x) { FieldCodec<V>::Remap(x, ctx); })
            for (auto& item : v) FieldCodec<V>::Remap(item, ctx);
    }
};

// Objects and components of the same file: "Path/To/Object" or {"ref": "Path"}; null for none.
GameObject* ResolveObjectRef(const json& j, LoadContext& ctx, const std::string& field);
bool IsObjectRef(const json& j);

template <class T> struct FieldCodec<Handle<T>> {
    static const char* Expected() { return "an object path of the same file, or null"; }
    static bool Read(const json& j, Handle<T>& v, LoadContext& ctx, const std::string& field) {
        if (j.is_null()) {
            v.Reset();
            return true;
        }
        if (!IsObjectRef(j)) return false;
        Handle<T>* slot = &v;
        // The target may not have been built yet, so the lookup is deferred. The closure copies
        // the JSON and the field name but holds only the address of the handle, which must stay
        // valid and in place until the deferred step runs.
        ctx.Defer([slot, j, field](LoadContext& c) {
            GameObject* go = ResolveObjectRef(j, c, field);
            if (go == nullptr) return;
            if constexpr (std::is_same_v<T, GameObject>) {
                slot->Reset(go);
            } else {
                T* found = go->template GetComponent<T>();
                if (found == nullptr)
                    c.Fail(field, "an object with the referenced component", &j);
                else
                    slot->Reset(found);
            }
        });
        return true;
    }
    static json Write(const Handle<T>&) { return nullptr; }
    // Points the handle at the counterpart that ctx.remap lists under the target's instance ID. A
    // target that is not listed, or whose counterpart is not a T, is left alone, so references
    // leading outside the remapped set stay as they are.
    static void Remap(Handle<T>& v, LoadContext& ctx) {
        T* target = v.Get();
        if (target == nullptr) return;
        const Object* object = dynamic_cast<const Object*>(target);
        if (object == nullptr) return;
        auto it = ctx.remap.find(object->GetInstanceID());
        if (it != ctx.remap.end())
            if (T* mapped = dynamic_cast<T*>(it->second)) v.Reset(mapped);
    }
};

template <class T> struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    static const char* Expected() { return "the path of a data asset"; }
    static bool Read(const json& j, std::shared_ptr<T>& v, LoadContext& ctx, const std::string& field) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        if (!j.is_string()) return false;
        auto asset = LoadAssetForField(j.get<std::string>(), ctx, field);
        if (!asset) return true; // reported by the loader
        // An asset that did not load leaves the field as it was, while one of another type sets it
        // to null and is reported here.
        v = std::dynamic_pointer_cast<T>(asset);
        if (!v) ctx.Fail(field, "a data asset of the field's type", &j);
        return true;
    }
    static json Write(const std::shared_ptr<T>& v) { return v ? json(v->path) : json(nullptr); }
};

template <> struct FieldCodec<std::shared_ptr<const Template>> {
    static const char* Expected() { return "the path of a template"; }
    static bool Read(const json& j, std::shared_ptr<const Template>& v, LoadContext& ctx, const std::string& field) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        if (!j.is_string()) return false;
        v = LoadTemplateForField(j.get<std::string>(), ctx, field);
        return true;
    }
    static json Write(const std::shared_ptr<const Template>& v) { return v ? json(v->path()) : json(nullptr); }
};

// The fields of one type, as read and write functions.
template <class Owner> struct FieldList {
    // One field with its types erased: the closures know the member and its codec, so callers need
    // only the name. remap stays empty for properties and for codecs without a Remap, and must be
    // tested before it is called.
    struct Entry {
        std::string name;
        const char* expected;
        std::function<bool(Owner&, const json&, LoadContext&)> read;
        std::function<json(const Owner&)> write;
        std::function<void(Owner&, LoadContext&)> remap;
    };
    std::vector<Entry> entries;

    // C may be a base of Owner, as when a derived type calls Base::Fields(f) first: the member
    // pointer then belongs to the base, and the static_cast to C reaches it.
    template <class V, class C> FieldList& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, Owner>, "field of an unrelated class");
        Entry e;
        e.name = name;
        e.expected = FieldCodec<V>::Expected();
        e.read = [member, name](Owner& o, const json& j, LoadContext& ctx) {
            return FieldCodec<V>::Read(j, static_cast<C&>(o).*member, ctx, ctx.fieldPrefix + name);
        };
        e.write = [member](const Owner& o) { return FieldCodec<V>::Write(static_cast<const C&>(o).*member); };
        if constexpr (requires(V& x, LoadContext& c) { FieldCodec<V>::Remap(x, c); })
            e.remap = [member](Owner& o, LoadContext& ctx) { FieldCodec<V>::Remap(static_cast<C&>(o).*member, ctx); };
        entries.push_back(std::move(e));
        return *this;
    }

    // A field set through a setter (e.g. one that keeps other state in step).
    template <class V, class C> FieldList& Property(const std::string& name, V (C::*getter)() const, void (C::*setter)(V)) {
        Entry e;
        e.name = name;
        e.expected = FieldCodec<std::decay_t<V>>::Expected();
        e.read = [getter, setter, name](Owner& o, const json& j, LoadContext& ctx) {
            // Starts from the current value, so a codec that leaves its target alone hands the
            // setter what was there before. This local ends with the call, so V must be a kind
            // that is read at once, not a Handle, whose deferred step needs its slot.
            std::decay_t<V> value = (static_cast<C&>(o).*getter)();
            if (!FieldCodec<std::decay_t<V>>::Read(j, value, ctx, ctx.fieldPrefix + name)) return false;
            (static_cast<C&>(o).*setter)(value);
            return true;
        };
        e.write = [getter](const Owner& o) { return FieldCodec<std::decay_t<V>>::Write((static_cast<const C&>(o).*getter)()); };
        entries.push_back(std::move(e));
        return *this;
    }

    [[nodiscard]] const Entry* Find(const std::string& name) const {
        for (const auto& e : entries)
            if (e.name == name) return &e;
        return nullptr;
    }
};

// Built on the first call for each T and then shared; C++ runs the initialisation of a local
// static once even when threads race for it. The list is const, so entry pointers from Find stay
// valid.
template <class T> const FieldList<T>& FieldsOf() {
    static const FieldList<T> list = [] {
        FieldList<T> l;
        T::Fields(l);
        return l;
    }();
    return list;
}

// Reads the keys of an object into a value; skip names keys handled by the caller.
template <class T> bool ReadFields(const json& j, T& value, LoadContext& ctx, std::span<const char* const> skip = {}) {
    if (!j.is_object()) return false;
    const auto& fields = FieldsOf<T>();
    // Goes by the keys in the JSON, not by the registered fields, so a field that is absent keeps
    // the value it already had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || it.key() == s;
        if (skipped) continue;
        const auto* entry = fields.Find(it.key());
        if (entry == nullptr) {
            // A lenient context passes over unknown keys in silence; otherwise they are reported,
            // which catches misspelt names.
            if (!ctx.lenient) ctx.Fail(ctx.fieldPrefix + it.key(), "a known field name");
            continue;
        }
        if (!entry->read(value, it.value(), ctx)) ctx.Fail(ctx.fieldPrefix + it.key(), entry->expected, &it.value());
    }
    // Field errors go through ctx.Fail and do not change the result; false is kept for a j that is
    // no object.
    return true;
}

template <class T> json WriteFields(const T& value) {
    json out = json::object();
    for (const auto& e : FieldsOf<T>().entries) out[e.name] = e.write(value);
    return out;
}

// Plain records with their own Fields.
template <class T> struct FieldCodec<T, std::enable_if_t<HasFields<T>::value && !std::is_base_of_v<Object, T>>> {
    static const char* Expected() { return "an object with the record's fields"; }
    static bool Read(const json& j, T& v, LoadContext& ctx, const std::string& field) {
        if (!j.is_object()) return false;
        // The prefix gives nested errors their full path: field already holds the outer part, so
        // pos inside stats[2] is reported as stats[2].pos. It is put back afterwards so that the
        // outer record's next fields are named correctly.
        const std::string saved = ctx.fieldPrefix;
        ctx.fieldPrefix = field + ".";
        ReadFields(j, v, ctx);
        ctx.fieldPrefix = saved;
        return true;
    }
    static json Write(const T& v) { return WriteFields(v); }
    static void Remap(T& v, LoadContext& ctx) {
        // Goes down through the entries, so handles inside nested records and lists are reached
        // too.
        for (const auto& e : FieldsOf<T>().entries)
            if (e.remap) e.remap(v, ctx);
    }
};

} // namespace engine
