/*
 * Reads paths such as `Class[1].field[2].name` and follows them through the type descriptions to a
 * value in the live world. FieldPath::parse checks only the syntax; resolve picks a live
 * component, walks the remaining segments field by field and hands back a FieldPlace. That place
 * holds the address reached, the object or component it stands for, if any, and the full path for
 * messages; read, write and target work from these. A few names, such as `active` and `scale`, are
 * no described fields and go through the object's own methods instead.
 */
#include "engine/script/FieldPath.h"

#include "engine/core/World.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// "[i]", built by appending: GCC 12 mistakes `"[" + std::to_string(i)` for an overlapping copy.
std::string bracketed(std::size_t index) {
    std::string out = "[";
    out += std::to_string(index);
    out += ']';
    return out;
}

bool nameStart(char c) {
    // The cast matters: isalpha and isalnum are undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Walks up the base chain, so a base class name also matches components of derived classes. A null
// type matches nothing.
bool isOfClass(const TypeDesc* type, std::string_view className) {
    for (; type; type = type->base)
        if (type->name == className)
            return true;
    return false;
}

bool isComponentType(const TypeDesc* type) {
    return isOfClass(type, Component::kTypeName);
}

const char* kindName(TypeDesc::Kind kind) {
    switch (kind) {
    case TypeDesc::Kind::Bool:
        return "true/false";
    case TypeDesc::Kind::Int:
        return "whole number";
    case TypeDesc::Kind::Float:
        return "number";
    case TypeDesc::Kind::String:
    case TypeDesc::Kind::OptString:
        return "string";
    case TypeDesc::Kind::List:
        return "list";
    case TypeDesc::Kind::Record:
        return "record";
    case TypeDesc::Kind::Pointer:
        return "reference";
    }
    return "value";
}

// Names that work on an object or component without a described field behind them. resolve looks
// for a real field first, so a class that describes its own `name` or `scale` hides the one here.
std::optional<FieldPlace::Pseudo> pseudoField(std::string_view name) {
    if (name == "active")
        return FieldPlace::Pseudo::Active;
    if (name == "name")
        return FieldPlace::Pseudo::Name;
    if (name == "scale")
        return FieldPlace::Pseudo::Scale;
    if (name == "enabled")
        return FieldPlace::Pseudo::Enabled;
    return std::nullopt;
}

// Tells which object or component a node is. Both members stay null for anything else, such as a
// plain record or a component the world no longer lists.
ScriptTarget identify(World& world, Node node) {
    if (node.type == typeOf<GameObject>())
        return {static_cast<GameObject*>(node.ptr), nullptr};
    if (isComponentType(node.type))
        if (Component* c = componentAt(world, node))
            return {&c->gameObject(), c};
    return {};
}

/// A label, image or button field named on an object means that component's field.
Component* uiComponentFor(const GameObject& object, std::string_view field) {
    if (field == "text")
        return object.GetComponent<Text>();
    if (field == "fill")
        return object.GetComponent<Image>();
    if (field == "interactable")
        return object.GetComponent<Button>();
    // Null sends resolve on to the ordinary field lookup.
    return nullptr;
}

bool requireBool(const Value& value, const std::string& where) {
    if (!std::holds_alternative<bool>(value))
        throw ScriptError(where + " takes true or false, not " + describeValue(value));
    return std::get<bool>(value);
}

double requireNumber(const Value& value, const std::string& where) {
    std::optional<double> number = numberIn(value);
    if (!number)
        throw ScriptError(where + " takes a number, not " + describeValue(value));
    return *number;
}

// Checks the value against the kind of the field before storing it, so bools and numbers of the
// wrong sort raise an error that names the path.
void writeNode(Node node, const Value& value, const std::string& where) {
    switch (node.type->kind) {
    case TypeDesc::Kind::Bool:
        writeValue(node, requireBool(value, where));
        return;
    case TypeDesc::Kind::Int: {
        double number = requireNumber(value, where);
        // 2.0 is accepted and 2.5 refused. NaN fails the first test because it differs from
        // itself, and infinity fails the range test, so neither reaches the conversion to int.
        if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            throw ScriptError(where + " takes a whole number, not " + describeValue(value));
        writeValue(node, number);
        return;
    }
    case TypeDesc::Kind::Float:
        writeValue(node, requireNumber(value, where));
        return;
    case TypeDesc::Kind::String:
    case TypeDesc::Kind::OptString:
        writeValue(node, value);
        return;
    default:
        // Lists, records and references cannot be overwritten as a whole.
        throw ScriptError(where + " is a " + kindName(node.type->kind) +
                          "; name one of its fields");
    }
}

} // namespace

Component* componentAt(World& world, Node node) {
    Component* found = nullptr;
    world.forEachComponent([&](Component& c) {
        // Both address and type must match, because an object and its first member can share one
        // address. The first match is kept while the visit runs on.
        if (!found && c.selfAddress() == node.ptr && c.typeDesc() == node.type)
            found = &c;
    });
    return found;
}

std::vector<Component*> liveComponents(World& world, std::string_view className) {
    std::vector<Component*> out;
    for (Component* c : world.FindObjectsOfType<Component>())
        if (isOfClass(c->typeDesc(), className))
            out.push_back(c);
    // Components of the scene come before those on persistent objects, and each group keeps its
    // order. With P persistent, P, A, B becomes A, B, P, so index 0 means A and survivors of a
    // scene change do not shift the scene's own indexes.
    std::stable_partition(out.begin(), out.end(),
                          [&](Component* c) { return !world.isPersistent(c->gameObject()); });
    return out;
}

std::optional<FieldPath> FieldPath::parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<FieldPath> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    FieldPath path;
    path.text_ = std::string(text);
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        // Also catches an empty path and a trailing dot: "Foo." fails at position 5, one past its
        // end.
        if (i >= n || !nameStart(text[i]))
            return fail("a name must start at position " + std::to_string(i + 1) + " of '" +
                        path.text_ + "'");
        std::size_t start = i;
        while (i < n && nameChar(text[i]))
            ++i;
        Segment segment{std::string(text.substr(start, i - start)), {}};
        // Repeated brackets are gathered in order, so `grid[1][2]` yields the indexes 1 and 2 on
        // one segment.
        while (i < n && text[i] == '[') {
            std::size_t close = text.find(']', i);
            if (close == std::string_view::npos)
                return fail("'[' without ']' in '" + path.text_ + "'");
            std::string_view digits = text.substr(i + 1, close - i - 1);
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // All of the text between the brackets must be digits that fit: "[]", "[-1]", "[3x]"
            // and a number too large for size_t are refused.
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
                return fail("'[" + std::string(digits) + "]' is not an index in '" + path.text_ +
                            "'");
            segment.indexes.push_back(index);
            i = close + 1;
        }
        path.segments_.push_back(std::move(segment));
        if (i == n)
            return path;
        if (text[i] != '.')
            return fail("unexpected '" + std::string(1, text[i]) + "' in '" + path.text_ + "'");
        ++i;
    }
}

// Drops the last segment together with its indexes and rebuilds the text from the rest: `A.b[2].c`
// gives `A.b[2]`, and that gives `A`. A path of one segment or none gives an empty path.
FieldPath FieldPath::parent() const {
    FieldPath out;
    out.segments_.assign(segments_.begin(), segments_.end() - (segments_.empty() ? 0 : 1));
    for (const Segment& s : out.segments_) {
        if (!out.text_.empty())
            out.text_ += '.';
        out.text_ += s.name;
        for (std::size_t index : s.indexes)
            out.text_ += bracketed(index);
    }
    return out;
}

FieldPlace FieldPath::resolve(World& world) const {
    // The class: the longest leading run of plain names that has live components.
    Component* root = nullptr;
    std::size_t next = 0;
    std::string where;
    // Class names may contain dots, so `A.B.c` is tried as class `A.B.c`, then `A.B`, then `A`.
    // The first with live components wins, and the segments left over are fields.
    for (std::size_t k = segments_.size(); k >= 1 && !root; --k) {
        // Only the last name of a class may carry an index, and only one, since it picks the
        // instance. In `A[1].b` this rules out the class `A.b` and leaves instance 1 of `A`.
        bool plain = segments_[k - 1].indexes.size() <= 1;
        for (std::size_t j = 0; j + 1 < k; ++j)
            plain = plain && segments_[j].indexes.empty();
        if (!plain)
            continue;
        std::string className;
        for (std::size_t j = 0; j < k; ++j)
            className += (j ? "." : "") + segments_[j].name;
        std::vector<Component*> live = liveComponents(world, className);
        if (live.empty())
            continue;
        const auto& indexes = segments_[k - 1].indexes;
        std::size_t n = indexes.empty() ? 0 : indexes[0];
        // An index out of range is an error at once; trying a shorter class name instead could
        // quietly land on another component.
        if (n >= live.size())
            throw ScriptError("there " + std::string(live.size() == 1 ? "is " : "are ") +
                              std::to_string(live.size()) + " live " + className + ", so no " +
                              className + "[" + std::to_string(n) + "]");
        root = live[n];
        next = k;
        where = className + (indexes.empty() ? "" : "[" + std::to_string(n) + "]");
    }
    if (!root)
        throw ScriptError("no live " + (segments_.empty() ? text_ : segments_[0].name) +
                          " (active and enabled)");

    // The place keeps raw addresses into live objects, so it is good only as long as they exist.
    FieldPlace place;
    place.world_ = &world;
    place.node_ = {root->typeDesc(), root->selfAddress()};
    place.owner_ = {&root->gameObject(), root};
    for (std::size_t i = next; i < segments_.size(); ++i) {
        const Segment& segment = segments_[i];
        // A reference is followed only when another segment needs what it refers to. A path that
        // ends on one keeps the reference itself, and read or target deals with it.
        if (place.node_.type->kind == TypeDesc::Kind::Pointer) {
            place.node_ = follow(place.node_);
            if (!place.node_)
                throw ScriptError(where + " is empty (never set or destroyed)");
            place.owner_ = identify(world, place.node_);
        }
        // Applies just after a reference to a GameObject: in `label.text` the node moves to that
        // object's Text component, whose own `text` is then looked up below.
        if (place.owner_.object && !place.owner_.component)
            if (Component* ui = uiComponentFor(*place.owner_.object, segment.name)) {
                place.node_ = {ui->typeDesc(), ui->selfAddress()};
                place.owner_.component = ui;
            }
        if (place.node_.type->kind != TypeDesc::Kind::Record)
            throw ScriptError(where + " is a " + kindName(place.node_.type->kind) +
                              "; it has no field " + segment.name);
        if (const FieldDesc* field = place.node_.type->field(segment.name)) {
            place.node_ = {field->type, field->address(place.node_.ptr)};
            // A field is no longer the object that holds it, so the owner is cleared. Names such
            // as `active` work again only once a further reference to an object or component has
            // been followed.
            place.owner_ = {};
            where += "." + segment.name;
            for (std::size_t index : segment.indexes) {
                // The loop takes one list level per index, so a second index needs elements that
                // are lists themselves.
                Node list = follow(place.node_);
                if (!list || list.type->kind != TypeDesc::Kind::List)
                    throw ScriptError(where + " is not a list");
                std::size_t size = list.type->size(list.ptr);
                if (index >= size)
                    throw ScriptError(where + " has " + std::to_string(size) + " elements, so no " +
                                      bracketed(index));
                place.node_ = {list.type->element, list.type->at(list.ptr, index)};
                where += bracketed(index);
            }
            continue;
        }
        std::optional<FieldPlace::Pseudo> pseudo = pseudoField(segment.name);
        if (!pseudo || !place.owner_.object)
            throw ScriptError(place.node_.type->name + " has no field " + segment.name + " (at " +
                              where + ")");
        // These names yield plain values, so they must come last and without an index.
        if (i + 1 != segments_.size() || !segment.indexes.empty())
            throw ScriptError(where + "." + segment.name + " is a value; it has no fields");
        if (*pseudo == FieldPlace::Pseudo::Enabled && !place.owner_.component)
            throw ScriptError(where + " is a GameObject, which has no enabled; use active");
        // The owner is left set here, as read and write reach the value through it.
        place.pseudo_ = *pseudo;
        where += "." + segment.name;
    }
    place.where_ = std::move(where);
    return place;
}

Value FieldPlace::read() const {
    GameObject* object = owner_.object;
    switch (pseudo_) {
    case Pseudo::Active:
        return object->activeInHierarchy();
    case Pseudo::Name:
        return object->name;
    case Pseudo::Scale:
        // Only x is reported, so an uneven scale of 2, 1, 1 reads as 2, while write sets all three
        // axes alike.
        return static_cast<double>(object->transform().localScale().x);
    case Pseudo::Enabled:
        return owner_.component->enabled();
    case Pseudo::None:
        break;
    }
    switch (node_.type->kind) {
    case TypeDesc::Kind::Pointer: {
        Node target = follow(node_);
        // An empty reference at the end of a path reads as null, which a script can compare; going
        // on through it makes resolve throw.
        if (!target)
            return {};
        // A reference to an object or component reads as the object's name, so a script compares
        // it with a string.
        if (ScriptTarget t = identify(*world_, target); t.object)
            return t.object->name;
        throw ScriptError(where_ + " refers to a record; name one of its fields");
    }
    case TypeDesc::Kind::List:
    case TypeDesc::Kind::Record:
        throw ScriptError(where_ + " is a " + kindName(node_.type->kind) +
                          "; name one of its fields");
    default:
        return readValue(node_);
    }
}

void FieldPlace::write(const Value& value) const {
    GameObject* object = owner_.object;
    switch (pseudo_) {
    case Pseudo::Active:
        object->SetActive(requireBool(value, where_));
        return;
    case Pseudo::Name:
        // Any value is accepted here and stored as its text, unlike the checked cases around it.
        object->name = toText(value);
        return;
    case Pseudo::Scale: {
        float s = static_cast<float>(requireNumber(value, where_));
        object->transform().setLocalScale(Vec3{s, s, s});
        return;
    }
    case Pseudo::Enabled:
        owner_.component->setEnabled(requireBool(value, where_));
        return;
    case Pseudo::None:
        writeNode(node_, value, where_);
        return;
    }
}

ScriptTarget FieldPlace::target() const {
    // Comes before the owner test because these places keep their owner: without it, `Class.name`
    // would pass for the object itself.
    if (pseudo_ != Pseudo::None)
        throw ScriptError(where_ + " is a value, not an object");
    if (owner_.object)
        return owner_;
    if (node_.type->kind == TypeDesc::Kind::Pointer) {
        Node target = follow(node_);
        if (!target)
            throw ScriptError(where_ + " is empty (never set or destroyed)");
        // Reached when the path ends on a reference field, whose owner was cleared on the way. A
        // reference to a plain record falls through to the error below.
        if (ScriptTarget t = identify(*world_, target); t.object)
            return t;
    }
    throw ScriptError(where_ + " is not an object or component");
}

} // namespace engine
