/*
 * Builds JSON text from live game state. `component` walks the reflected fields: `recordToJson`
 * and `toJson` call each other, going one level deeper for each field, list element or followed
 * pointer, until a plain value, a named reference or the depth limit ends the branch. `summary`
 * walks no fields and asks the current world, scenes and time instead.
 */
#include "engine/script/StateDump.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/FieldPath.h"
#include "engine/time/Time.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Shared records may refer to each other; this far down is far enough for any view.
constexpr int kMaxDepth = 8;

/// A float as its shortest text reads, not as the double it widens to.
json shortest(float value) {
    // JSON has no way to write infinity or NaN, so they become null.
    if (!std::isfinite(value))
        return nullptr;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Going through text drops the digits that widening adds: 0.1f widens to about
    // 0.100000001490116, but its shortest text is 0.1, and that reads back as the double 0.1.
    return ec == std::errc() ? json(std::stod(std::string(buffer, end))) : json(value);
}

// The type is tested before the cast, which is valid only for a GameObject. A target for which no
// component is found shows its type name alone.
std::string referenceText(World& world, Node target) {
    if (target.type == typeOf<GameObject>())
        return "GameObject '" + static_cast<GameObject*>(target.ptr)->name + "'";
    std::string text = target.type->name;
    if (Component* c = componentAt(world, target))
        text += " '" + c->name() + "'";
    return text;
}

json toJson(World& world, Node node, int depth);

json recordToJson(World& world, Node node, int depth) {
    json out = json::object();
    for (const FieldDesc* f : node.type->allFields())
        out[f->name] = toJson(world, {f->type, f->address(node.ptr)}, depth + 1);
    return out;
}

json toJson(World& world, Node node, int depth) {
    // Depth 8 is still written out; anything at depth 9 becomes "...". This is what ends a loop of
    // shared records.
    if (depth > kMaxDepth)
        return "...";
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
    case TypeDesc::Kind::Int:
    case TypeDesc::Kind::String:
    case TypeDesc::Kind::OptString: {
        Value v = readValue(node);
        if (std::holds_alternative<bool>(v))
            return std::get<bool>(v);
        // Numbers arrive as doubles; without the cast the JSON would show 3.0 for an int field
        // holding 3.
        if (std::holds_alternative<double>(v))
            return static_cast<int>(std::get<double>(v));
        if (std::holds_alternative<std::string>(v))
            return std::get<std::string>(v);
        return nullptr;
    }
    case TypeDesc::Kind::Float:
        // Read straight from the field, because a `Value` carries numbers as doubles and
        // `shortest` needs the original float.
        return shortest(*static_cast<float*>(node.ptr));
    case TypeDesc::Kind::List: {
        json out = json::array();
        for (std::size_t i = 0, n = node.type->size(node.ptr); i < n; ++i)
            out.push_back(
                toJson(world, {node.type->element, node.type->at(node.ptr, i)}, depth + 1));
        return out;
    }
    case TypeDesc::Kind::Record:
        return recordToJson(world, node, depth);
    case TypeDesc::Kind::Pointer: {
        Node target = follow(node);
        if (!target)
            return nullptr;
        // Objects and components are named; shared records are data and shown in full.
        if (node.type->name == "ref")
            return referenceText(world, target);
        return toJson(world, target, depth + 1);
    }
    }
    return nullptr;
}

} // namespace

std::string StateDump::component(World& world, Component& component) {
    json out = json::object();
    out["class"] = component.className();
    out["object"] = component.name();
    out["fields"] = recordToJson(world, {component.typeDesc(), component.selfAddress()}, 0);
    return out.dump();
}

std::string StateDump::summary(double elapsed) {
    std::map<std::string, int> counts;
    for (Component* c : currentWorld().FindObjectsOfType<Component>())
        ++counts[c->className()];
    json out = json::object();
    out["scene"] = currentScenes().activeScene();
    out["timeScale"] = shortest(currentTime().timeScale);
    // Rounds to milliseconds: 12.34567 becomes 12346 / 1000, shown as 12.346.
    out["time"] = std::round(elapsed * 1000) / 1000;
    out["components"] = counts;
    return out.dump();
}

} // namespace engine
