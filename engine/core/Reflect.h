#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vec.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Routine;

/// A scalar as scripts, dumps and button arguments see it.
using Value = std::variant<std::monostate, bool, double, std::string>;

std::string toText(const Value& value);

struct TypeDesc;

/// A place in memory with its type: what a field path walks.
struct Node {
    const TypeDesc* type = nullptr;
    void* ptr = nullptr;
    explicit operator bool() const { return type && ptr; }
};

struct FieldDesc {
    std::string name;
    const TypeDesc* type;
    std::function<void*(void*)> address;
};

struct OpDesc {
    enum class Arg { None, Int, Float, Bool, String };
    std::string name;
    Arg arg = Arg::None;
    std::function<void(void*, const Value&)> call;
};

/// Everything the engine knows of a type: the one table behind Invoke, SendMessage, button
/// wiring, animation events, the script driver, dumps and the JSON records.
struct TypeDesc {
    enum class Kind { Bool, Int, Float, String, OptString, List, Record, Pointer };
    Kind kind;
    std::string name;
    const TypeDesc* base = nullptr; // Record: the class it extends, searched after its own
    std::vector<FieldDesc> fields;
    std::vector<OpDesc> ops;
    // List
    const TypeDesc* element = nullptr;
    std::function<std::size_t(const void*)> size;
    std::function<void*(void*, std::size_t)> at;
    std::function<void(void*, std::size_t)> resize;
    // Pointer (Ref<T>, shared_ptr<T>): the target, or null when empty or gone
    std::function<Node(void*)> deref;

    const FieldDesc* field(std::string_view fieldName) const;
    /// Every field, the base class's first, in declaration order.
    std::vector<const FieldDesc*> allFields() const;
    const OpDesc* op(std::string_view opName) const;
};

Value readValue(Node node);
/// Writes a scalar into a scalar node; false when the kinds do not fit.
bool writeValue(Node node, const Value& value);
/// Follows pointers until a non-pointer node, or an empty node when one is empty.
Node follow(Node node);

template <class T>
const TypeDesc* typeOf();

/// Fills a TypeDesc from a class's `static void reflect(TypeBuilder<T>&)`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDesc& desc) : desc_(desc) {}

    template <class B>
    TypeBuilder& extends() {
        static_assert(std::is_base_of_v<B, T>);
        desc_.base = typeOf<B>();
        return *this;
    }

    template <class M>
    TypeBuilder& field(std::string name, M T::*member) {
        desc_.fields.push_back({std::move(name), typeOf<M>(), [member](void* self) -> void* {
                                    return &(static_cast<T*>(self)->*member);
                                }});
        return *this;
    }

    TypeBuilder& op(std::string name, void (T::*method)()) {
        return add(std::move(name), OpDesc::Arg::None,
                   [method](T& self, const Value&) { (self.*method)(); });
    }
    TypeBuilder& op(std::string name, void (T::*method)(int)) {
        return add(std::move(name), OpDesc::Arg::Int, [method](T& self, const Value& v) {
            (self.*method)(static_cast<int>(asNumber(v)));
        });
    }
    TypeBuilder& op(std::string name, void (T::*method)(float)) {
        return add(std::move(name), OpDesc::Arg::Float, [method](T& self, const Value& v) {
            (self.*method)(static_cast<float>(asNumber(v)));
        });
    }
    TypeBuilder& op(std::string name, void (T::*method)(bool)) {
        return add(std::move(name), OpDesc::Arg::Bool,
                   [method](T& self, const Value& v) { (self.*method)(asBool(v)); });
    }
    TypeBuilder& op(std::string name, void (T::*method)(const std::string&)) {
        return add(std::move(name), OpDesc::Arg::String,
                   [method](T& self, const Value& v) { (self.*method)(toText(v)); });
    }
    /// A timed routine started by name runs as a sequence on the component.
    TypeBuilder& op(std::string name, Routine (T::*method)()) {
        return add(std::move(name), OpDesc::Arg::None,
                   [method](T& self, const Value&) { self.StartCoroutine((self.*method)()); });
    }

private:
    static double asNumber(const Value& v);
    static bool asBool(const Value& v);
    TypeBuilder& add(std::string name, OpDesc::Arg arg, std::function<void(T&, const Value&)> f) {
        desc_.ops.push_back({std::move(name), arg, [f = std::move(f)](void* self, const Value& v) {
                                 f(*static_cast<T*>(self), v);
                             }});
        return *this;
    }
    TypeDesc& desc_;
};

double valueAsNumber(const Value& v);
bool valueAsBool(const Value& v);

template <class T>
double TypeBuilder<T>::asNumber(const Value& v) {
    return valueAsNumber(v);
}
template <class T>
bool TypeBuilder<T>::asBool(const Value& v) {
    return valueAsBool(v);
}

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsRef : std::false_type {};
template <class E>
struct IsRef<Ref<E>> : std::true_type {
    using Target = E;
};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {
    using Target = E;
};

/// The dynamic type of a referenced object: components report their own class.
template <class E>
Node nodeOf(E* target) {
    if (!target)
        return {};
    if constexpr (requires { target->typeDesc(); })
        return {target->typeDesc(), const_cast<void*>(target->selfAddress())};
    else
        return {typeOf<E>(), static_cast<void*>(target)};
}

template <class T>
TypeDesc makeType() {
    TypeDesc d{};
    if constexpr (std::is_same_v<T, bool>) {
        d.kind = TypeDesc::Kind::Bool, d.name = "bool";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int), "reflected whole numbers are int-sized");
        d.kind = TypeDesc::Kind::Int, d.name = "int";
    } else if constexpr (std::is_floating_point_v<T>) {
        static_assert(std::is_same_v<T, float>, "reflected reals are float");
        d.kind = TypeDesc::Kind::Float, d.name = "float";
    } else if constexpr (std::is_same_v<T, std::string>) {
        d.kind = TypeDesc::Kind::String, d.name = "string";
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        d.kind = TypeDesc::Kind::OptString, d.name = "string?";
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        d.kind = TypeDesc::Kind::List;
        // std::vector<bool> has no element addresses: reflected bool lists hold Flag.
        static_assert(!std::is_same_v<E, bool>, "use std::vector<Flag> for reflected bools");
        d.element = typeOf<E>();
        d.name = "list";
        d.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        d.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
        d.resize = [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); };
    } else if constexpr (IsRef<T>::value) {
        d.kind = TypeDesc::Kind::Pointer, d.name = "ref";
        d.deref = [](void* p) { return nodeOf(static_cast<T*>(p)->get()); };
    } else if constexpr (IsShared<T>::value) {
        d.kind = TypeDesc::Kind::Pointer, d.name = "shared";
        d.deref = [](void* p) { return nodeOf(static_cast<T*>(p)->get()); };
    } else {
        d.kind = TypeDesc::Kind::Record;
        d.name = T::kTypeName;
        TypeBuilder<T> builder(d);
        T::reflect(builder);
    }
    return d;
}

} // namespace detail

template <class T>
const TypeDesc* typeOf() {
    static const TypeDesc desc = detail::makeType<T>();
    return &desc;
}

/// A bool that a reflected list can hold by address (std::vector<bool> cannot).
struct Flag {
    bool value = false;
    Flag() = default;
    Flag(bool v) : value(v) {}
    operator bool() const { return value; }
    static constexpr const char* kTypeName = "bool";
    static void reflect(TypeBuilder<Flag>&) {}
};

template <>
TypeDesc detail::makeType<Flag>();

template <>
TypeDesc detail::makeType<Vec2>();
template <>
TypeDesc detail::makeType<Vec3>();
template <>
TypeDesc detail::makeType<Color>();

} // namespace engine
