/*
 * Turns JSON descriptions or live objects into trees of GameObjects in three steps: build the
 * tree, settle its references, then hand the reachable objects to the world. BuildObject and
 * BuildFromTemplate recurse through a description, report errors to a LoadContext and return null
 * for an object that failed. A flat list owns the built objects until AdoptNew passes them on, so
 * a failed branch simply goes unadopted. Copy takes the same steps, but clones components and
 * redirects references with a table from old ids to new objects.
 */
#include "ObjectBuilder.h"

#include "Log.h"
#include "Resources.h"
#include "TypeRegistry.h"
#include "World.h"

namespace engine {
namespace {

using json = nlohmann::json;

// State handed down one recursive build. BuildTemplateObject makes a fresh one for each use of a
// template, which keeps its errors and references apart from the outer file's.
struct Build {
    LoadContext& ctx;
    std::vector<std::shared_ptr<GameObject>> all; // keeps dropped objects alive until references resolve
};

// Declared early because the calls form a circle: BuildObject, BuildFromTemplate,
// BuildTemplateObject and back to BuildObject.
std::shared_ptr<GameObject> BuildObject(const json& d, Build& b, const std::string& parentPath);

// A template's objects, with its own references resolved inside it.
std::shared_ptr<GameObject> BuildTemplateObject(const Template& t, std::vector<std::shared_ptr<GameObject>>& all) {
    LoadContext ctx("assets/" + t.path() + ".json");
    Build inner{ctx, {}};
    auto root = BuildObject(t.description(), inner, "");
    if (root) {
        ctx.SetRoots({root.get()});
        ctx.ResolveDeferred();
    }
    // The inner list dies with this call, so the caller's list must take its share of the objects
    // before the return; AdoptNew searches that list later.
    all.insert(all.end(), inner.all.begin(), inner.all.end());
    return root;
}

// Absent keys leave the transform as it is, so an object built from a template keeps the
// template's placement where the description gives none.
bool ReadPlacement(const json& d, Transform& t, LoadContext& ctx) {
    if (d.contains("position") && !FieldCodec<Vector3>::Read(d["position"], t.localPosition, ctx, "position")) {
        ctx.Fail("position", FieldCodec<Vector3>::Expected(), &d["position"]);
        return false;
    }
    if (d.contains("rotation") && !FieldCodec<Quaternion>::Read(d["rotation"], t.localRotation, ctx, "rotation")) {
        ctx.Fail("rotation", FieldCodec<Quaternion>::Expected(), &d["rotation"]);
        return false;
    }
    if (d.contains("scale")) {
        const json& s = d["scale"];
        if (s.is_number()) {
            t.localScale = Vector3(s.get<float>());
        } else if (!FieldCodec<Vector3>::Read(s, t.localScale, ctx, "scale")) {
            ctx.Fail("scale", "[x, y, z] or a number", &s);
            return false;
        }
    }
    return true;
}

bool ReadObjectFlags(const json& d, GameObject& go, LoadContext& ctx) {
    // An absent key counts as success and leaves the value alone. The codec is picked by the type
    // of the variable passed in.
    auto get = [&](const char* key, auto& value) {
        if (!d.contains(key)) return true;
        using V = std::decay_t<decltype(value)>;
        if (!FieldCodec<V>::Read(d[key], value, ctx, key)) {
            ctx.Fail(key, FieldCodec<V>::Expected(), &d[key]);
            return false;
        }
        return true;
    };
    // Read into locals because both take effect through calls. Starting from the current state
    // keeps a template's own active setting; a dontDestroyOnLoad of false undoes nothing.
    bool active = go.activeSelf();
    bool persistent = false;
    if (!get("name", go.name) || !get("tag", go.tag) || !get("layer", go.layer) || !get("active", active) || !get("dontDestroyOnLoad", persistent))
        return false;
    go.SetActive(active);
    if (persistent) World::Current().DontDestroyOnLoad(&go);
    return true;
}

// BuildObject rejects an object with a key outside this list, so a new key must be added here as
// well as to the code that reads it. The key "comment" is accepted and ignored.
constexpr const char* kObjectKeys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children", "template", "dontDestroyOnLoad", "comment"};

bool IsObjectKey(const std::string& key) {
    for (const char* k : kObjectKeys)
        if (key == k) return true;
    return false;
}

std::shared_ptr<Object> MakeComponent(const json& entry, size_t index, LoadContext& ctx, const RegisteredType*& type) {
    const std::string field = "components[" + std::to_string(index) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        ctx.Fail(field, "an object with a \"type\"", &entry);
        return nullptr;
    }
    const std::string name = entry["type"].get<std::string>();
    type = TypeRegistry::Instance().Find(name);
    if (type == nullptr) {
        ctx.Fail(field + ".type", "a registered component type, not '" + name + "'");
        return nullptr;
    }
    auto object = type->create();
    // The registry also holds data asset types. This check is what allows the static casts to
    // Component further down.
    if (!dynamic_cast<Component*>(object.get())) {
        ctx.Fail(field + ".type", "a component type, not the data asset type '" + name + "'");
        return nullptr;
    }
    return object;
}

// Walks the entry's keys, which nlohmann::json keeps sorted, so fields are read in key order and
// not in file order.
bool ReadComponentFields(const json& entry, Object& object, const RegisteredType& type, size_t index, LoadContext& ctx) {
    const std::string prefix = type.name + ".";
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "type" || it.key() == "comment") continue;
        if (it.key() == "enabled") {
            if (!it.value().is_boolean()) {
                ctx.Fail(prefix + "enabled", "true or false", &it.value());
                return false;
            }
            static_cast<Component&>(object).SetEnabled(it.value().get<bool>());
            continue;
        }
        const auto* f = type.FindField(it.key());
        if (f == nullptr) {
            ctx.Fail(prefix + it.key(), "a field of " + type.name);
            return false;
        }
        // The prefix covers just the nested read and is cleared even if that fails; the Fail calls
        // here spell it out themselves.
        ctx.fieldPrefix = prefix;
        const bool ok = f->read(object, it.value(), ctx);
        ctx.fieldPrefix.clear();
        if (!ok) {
            ctx.Fail(prefix + it.key(), f->expected, &it.value());
            return false;
        }
        // A reader can report a failure to the context itself, so its true result alone does not
        // settle it.
        if (ctx.objectFailed()) return false;
    }
    (void)index;
    return true;
}

// BeginObject runs twice because the final name may come from the template, which is not built at
// first. With parent Level, no name given and a template root called Crate, early errors fall
// under Level/(template) and later ones under Level/Crate.
std::shared_ptr<GameObject> BuildFromTemplate(const json& d, Build& b, const std::string& parentPath) {
    auto& ctx = b.ctx;
    const std::string declared = d.contains("name") && d["name"].is_string() ? d["name"].get<std::string>() : std::string("(template)");
    ctx.BeginObject(parentPath.empty() ? declared : parentPath + "/" + declared);
    if (!d["template"].is_string()) {
        ctx.Fail("template", "the path of a template", &d["template"]);
        return nullptr;
    }
    const std::string path = d["template"].get<std::string>();
    auto t = Resources::LoadTemplate(path);
    if (!t) {
        ctx.Fail("template", "an existing template, not '" + path + "'");
        return nullptr;
    }
    std::shared_ptr<GameObject> go = BuildTemplateObject(*t, b.all);
    if (!go) return nullptr;
    const std::string name = d.contains("name") && d["name"].is_string() ? d["name"].get<std::string>() : go->name;
    ctx.BeginObject(parentPath.empty() ? name : parentPath + "/" + name);
    if (!ReadObjectFlags(d, *go, ctx) || !ReadPlacement(d, *go->transform(), ctx)) return nullptr;
    return go;
}

std::shared_ptr<GameObject> BuildObject(const json& d, Build& b, const std::string& parentPath) {
    auto& ctx = b.ctx;
    if (!d.is_object()) {
        ctx.BeginObject(parentPath);
        ctx.Fail("", "an object description", &d);
        return nullptr;
    }
    if (d.contains("template")) return BuildFromTemplate(d, b, parentPath);

    const std::string name = d.contains("name") && d["name"].is_string() ? d["name"].get<std::string>() : "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.BeginObject(path);
    auto go = std::make_shared<GameObject>(name);
    go->origin = ctx.file();
    // Listed before anything can fail or any child is built: parents and children link through
    // plain pointers, so this list keeps the object alive once the local shared_ptr is gone.
    b.all.push_back(go);

    for (auto it = d.begin(); it != d.end(); ++it)
        if (!IsObjectKey(it.key())) {
            ctx.Fail(it.key(), "a known object key (name, active, tag, layer, position, rotation, scale, components, children, template)");
            return nullptr;
        }
    if (!ReadObjectFlags(d, *go, ctx)) return nullptr;

    // The components: a Transform subclass among them becomes the object's transform.
    std::vector<std::pair<std::shared_ptr<Object>, const RegisteredType*>> made;
    if (d.contains("components")) {
        const json& list = d["components"];
        if (!list.is_array()) {
            ctx.Fail("components", "a list of components", &list);
            return nullptr;
        }
        // Components are all created before any is attached, so that a Transform further down the
        // list can be found first. A failure returns at once, which keeps made[i] and list[i] the
        // same component.
        for (size_t i = 0; i < list.size(); ++i) {
            const RegisteredType* type = nullptr;
            auto object = MakeComponent(list[i], i, ctx, type);
            if (!object) return nullptr;
            made.emplace_back(std::move(object), type);
        }
    }
    std::shared_ptr<Transform> transform;
    for (auto& [object, type] : made)
        if (auto t = std::dynamic_pointer_cast<Transform>(object)) {
            transform = t;
            break;
        }
    if (!transform) transform = std::make_shared<Transform>();
    // The transform goes on first, then its placement, then the other components in list order
    // with their fields. A Transform from the list is not attached twice, but its own fields are
    // still read in the loop.
    go->AttachComponent(transform, false);
    if (!ReadPlacement(d, *transform, ctx)) return nullptr;
    for (size_t i = 0; i < made.size(); ++i) {
        auto& [object, type] = made[i];
        if (object != transform) go->AttachComponent(std::static_pointer_cast<Component>(object), false);
        if (!ReadComponentFields(d["components"][i], *object, *type, i, ctx)) return nullptr;
    }

    // Keep this last: each child calls BeginObject on the shared context, so anything to report
    // about this object has to come earlier. A broken child is skipped and its siblings go on.
    if (d.contains("children")) {
        const json& children = d["children"];
        if (!children.is_array()) {
            ctx.Fail("children", "a list of objects", &children);
            return nullptr;
        }
        for (const auto& c : children) {
            auto child = BuildObject(c, b, path);
            if (child) child->transform()->SetParent(go->transform(), false);
        }
    }
    return go;
}

// Adopts the built objects that made it into the tree (dropped ones are freed).
void AdoptNew(GameObject* go, World& world, const std::vector<std::shared_ptr<GameObject>>& built) {
    // Finds the owning shared_ptr for a plain pointer by linear search. A parent is adopted before
    // its children.
    for (const auto& b : built)
        if (b.get() == go) {
            world.Adopt(b);
            break;
        }
    for (Transform* child : go->transform()->children()) AdoptNew(child->gameObject(), world, built);
}

} // namespace

std::vector<GameObject*> ObjectBuilder::BuildScene(const json& scene, const std::string& file) {
    LoadContext ctx(file);
    Build b{ctx, {}};
    std::vector<std::shared_ptr<GameObject>> roots;
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        ctx.Fail("objects", "a scene with a list of \"objects\"");
        return {};
    }
    for (const auto& d : scene["objects"])
        if (auto go = BuildObject(d, b, "")) roots.push_back(go);
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    // References are settled after the whole list is built, so an object can refer to one that
    // comes later in the file, and before adoption, while b.all still holds the dropped objects.
    ctx.SetRoots(raw);
    ctx.ResolveDeferred();
    auto& world = World::Current();
    for (GameObject* r : raw) AdoptNew(r, world, b.all);
    return raw;
}

GameObject* ObjectBuilder::BuildTemplate(const Template& t) {
    std::vector<std::shared_ptr<GameObject>> all;
    auto root = BuildTemplateObject(t, all);
    if (!root) return nullptr;
    // References were settled inside BuildTemplateObject, so only adoption remains.
    AdoptNew(root.get(), World::Current(), all);
    return root.get();
}

namespace {

// Copies one object, then its children, and enters the object, its transform and its cloned
// components in ctx.remap under the originals' ids. Cloned fields may still refer to the originals
// when this returns; Copy redirects them.
std::shared_ptr<GameObject> CopyTree(const GameObject& original, LoadContext& ctx, std::vector<std::pair<Component*, const RegisteredType*>>& copied,
                                     std::vector<std::shared_ptr<GameObject>>& all) {
    auto go = std::make_shared<GameObject>(original.name);
    all.push_back(go);
    go->tag = original.tag;
    go->layer = original.layer;
    go->origin = original.origin;
    go->SetActive(original.activeSelf());
    ctx.remap[original.GetInstanceID()] = go.get();
    const Transform* ot = original.transform();
    std::shared_ptr<Transform> transform;
    // typeid gives the dynamic type, so a registered Transform subclass stays what it is.
    // Otherwise a plain Transform stands in, which needs the placement set by hand below.
    if (const auto* type = TypeRegistry::Instance().Find(typeid(*ot)); type && type->clone)
        transform = std::static_pointer_cast<Transform>(type->clone(*ot));
    else
        transform = std::make_shared<Transform>();
    transform->localPosition = ot->localPosition;
    transform->localRotation = ot->localRotation;
    transform->localScale = ot->localScale;
    go->AttachComponent(transform, false);
    ctx.remap[ot->GetInstanceID()] = transform.get();
    for (const auto& c : original.components()) {
        // The transform is attached already, and a component marked destroyed can still be listed
        // until the end of the frame but must not come back in the copy.
        if (c.get() == ot || c->IsDestroyed()) continue;
        const auto* type = TypeRegistry::Instance().Find(typeid(*c));
        if (type == nullptr || !type->clone) {
            Log::Error("Copying '" + original.name + "': a component of an unregistered or uncopyable type was left out");
            continue;
        }
        auto copy = type->clone(*c);
        go->AttachComponent(copy, false);
        ctx.remap[c->GetInstanceID()] = copy.get();
        copied.emplace_back(copy.get(), type);
    }
    for (Transform* child : ot->children()) {
        if (child->IsDestroyed()) continue;
        auto childCopy = CopyTree(*child->gameObject(), ctx, copied, all);
        childCopy->transform()->SetParent(go->transform(), false);
    }
    return go;
}

} // namespace

GameObject* ObjectBuilder::Copy(const GameObject& original) {
    LoadContext ctx("copy of " + original.name);
    std::vector<std::pair<Component*, const RegisteredType*>> copied;
    std::vector<std::shared_ptr<GameObject>> all;
    auto root = CopyTree(original, ctx, copied, all);
    // A second pass, because a component on the parent may refer to a child copied after it;
    // ctx.remap is complete only now. Fields without a remap function are skipped.
    for (auto& [component, type] : copied)
        for (const auto& f : type->fields)
            if (f.remap) f.remap(*component, ctx);
    AdoptNew(root.get(), World::Current(), all);
    return root.get();
}

} // namespace engine
