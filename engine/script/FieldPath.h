#pragma once

#include "engine/core/Reflect.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class GameObject;
class Component;

/// An object or component a script names.
struct ScriptTarget {
    GameObject* object = nullptr;
    Component* component = nullptr; // null when the target is the object itself
};

/// What a field path leads to: a reflected field, or one of the values every object and
/// component has (active, name, scale, enabled).
class FieldPlace {
public:
    enum class Pseudo { None, Active, Name, Scale, Enabled };

    /// The current value; a reference reads as null when empty and as its object's name
    /// otherwise. Throws ScriptError for lists and records.
    Value read() const;
    /// Writes a value of the field's kind; throws ScriptError when it does not fit.
    void write(const Value& value) const;
    /// The object or component this place holds or refers to.
    ScriptTarget target() const;
    const std::string& where() const { return where_; }

private:
    friend class FieldPath;
    World* world_ = nullptr;
    std::string where_;
    Node node_;
    Pseudo pseudo_ = Pseudo::None;
    ScriptTarget owner_; // the object or component node_ is (or the pseudo-field's holder)
};

/// `Class[N].field.list[2].field`: the N-th live component of a class (from 0) and a walk
/// through its public fields and list elements. A class name may itself hold dots; the
/// longest leading part that names a class with live components is taken as the class.
class FieldPath {
public:
    struct Segment {
        std::string name;
        std::vector<std::size_t> indexes;
    };

    /// Reads the text of a path; nullopt, with the reason in `error`, when it is not one.
    static std::optional<FieldPath> parse(std::string_view text, std::string* error = nullptr);

    const std::string& text() const { return text_; }
    const std::vector<Segment>& segments() const { return segments_; }
    /// The path without its last segment (for `Class.Operation`).
    FieldPath parent() const;

    /// Walks the path on the world's live components; a ScriptError tells where it stopped.
    FieldPlace resolve(World& world) const;
    ScriptTarget resolveTarget(World& world) const { return resolve(world).target(); }

private:
    std::string text_;
    std::vector<Segment> segments_;
};

/// The component whose class table and address a node carries, active or not; null for none.
Component* componentAt(World& world, Node node);

/// The live components of a class or of classes derived from it: active and enabled, those
/// of the current scene first, then those kept across loads.
std::vector<Component*> liveComponents(World& world, std::string_view className);

} // namespace engine
