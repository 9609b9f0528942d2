// TEMPORARY (review helper): dumps every scene's object tree to compare before/after a refactor.
#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/levels/LevelTable.h"

#include <cstdlib>
#include <map>
#include <fstream>
#include <sstream>

namespace {
// Maps the address that reflection reports for a component to the component itself, so that a
// pointer field can be traced back to its object. The entries are plain pointers, refilled by each
// dumpWorld call and valid only while that world's components live.
std::map<const void*, engine::Component*> owners;

// Walks up the parents and puts each name in front, giving for example "Canvas/Panel/Button".
// Siblings that share a name get the same path.
std::string pathOf(const engine::GameObject* o) {
    if (!o)
        return "<null>";
    std::string p = o->name;
    for (auto* q = o->transform().parent(); q; q = q->transform().parent())
        p = q->name + "/" + p;
    return p;
}

// These overloads for engine types are found by ordinary lookup from within this unnamed
// namespace, so the code that prints with them has to stay in it.
std::ostream& operator<<(std::ostream& out, engine::Vec2 v) {
    return out << "(" << v.x << "," << v.y << ")";
}
std::ostream& operator<<(std::ostream& out, engine::Vec3 v) {
    return out << "(" << v.x << "," << v.y << "," << v.z << ")";
}
std::ostream& operator<<(std::ostream& out, engine::Color c) {
    return out << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// Writes one reflected value as text and calls itself for list elements and record fields. Lists
// come out as "[a,b,]" and records as "{name=value;}", with the last separator kept.
void dumpNode(std::ostream& out, engine::Node node, int depth) {
    using K = engine::TypeDesc::Kind;
    if (!node) {
        out << "null";
        return;
    }
    switch (node.type->kind) {
    case K::List: {
        std::size_t n = node.type->size(node.ptr);
        out << "[";
        for (std::size_t i = 0; i < n; ++i) {
            // The depth is passed on unchanged, so a list does not count as a level and records
            // inside a component's list are still written out.
            dumpNode(out, {node.type->element, node.type->at(node.ptr, i)}, depth);
            out << ",";
        }
        out << "]";
        return;
    }
    case K::Pointer: {
        // A pointer is named and never followed, so objects that refer to each other cannot cause
        // endless recursion. No raw address is printed either, as addresses may differ between
        // runs.
        engine::Node target = node.type->deref(node.ptr);
        if (!target) {
            out << "null";
            return;
        }
        // Name what is referred to: an object by path, a component by class and object.
        if (target.type->name == "GameObject")
            out << "obj:" << pathOf(static_cast<engine::GameObject*>(target.ptr));
        else if (auto it = owners.find(target.ptr); it != owners.end())
            out << "ref:" << target.type->name << "@" << pathOf(&it->second->gameObject());
        else
            out << "ref:" << target.type->name;
        return;
    }
    case K::Record:
        // A component starts at depth 0 and its fields are written at depth 1, so a record held
        // directly by a component is expanded, but a record inside that one is at depth 2 and
        // becomes "{rec}".
        if (depth > 1) {
            out << "{rec}";
            return;
        }
        out << "{";
        for (const engine::FieldDesc* f : node.type->allFields()) {
            out << f->name << "=";
            dumpNode(out, {f->type, f->address(node.ptr)}, depth + 1);
            out << ";";
        }
        out << "}";
        return;
    default:
        out << engine::toText(engine::readValue(node));
    }
}

// Works in two passes: the owners map is filled for the whole world first, because a field may
// refer to a component that is printed later. Then each object gets a line, followed by an
// indented line for each of its components.
void dumpWorld(std::ostream& out, engine::World& world) {
    owners.clear();
    world.forEachComponent([](engine::Component& c) { owners[c.selfAddress()] = &c; });
    for (const auto& o : world.objects()) {
        out << pathOf(o.get()) << " active=" << o->activeSelf() << " layer=" << o->layer()
            << " tag=" << o->tag << " pos=" << o->transform().localPosition
            << " scale=" << o->transform().localScale << "\n";
        for (const auto& c : o->components()) {
            out << "  " << c->className() << " en=" << c->enabled();
            if (auto* r = dynamic_cast<engine::RectTransform*>(c.get()))
                out << " amin=" << r->anchorMin << " amax=" << r->anchorMax << " pivot=" << r->pivot
                    << " ap=" << r->anchoredPosition << " sd=" << r->sizeDelta;
            if (auto* i = dynamic_cast<engine::Image*>(c.get()))
                out << " color=" << i->color << " shape=" << int(i->shape)
                    << " radius=" << i->cornerRadius << " icon=" << i->icon
                    << " border=" << i->borderColor << "/" << i->borderWidth
                    << " type=" << int(i->type) << " fm=" << int(i->fillMethod)
                    << " fo=" << i->fillOrigin << " fa=" << i->fillAmount
                    << " ray=" << i->raycastTarget;
            if (auto* t = dynamic_cast<engine::Text*>(c.get()))
                out << " text=[" << t->text << "] size=" << t->fontSize << " bold=" << t->bold
                    << " color=" << t->color << " align=" << int(t->alignment)
                    << " wrap=" << t->wrap << " outline=" << t->outline << "/" << t->outlineColor
                    << " ray=" << t->raycastTarget;
            if (auto* b = dynamic_cast<engine::Button*>(c.get())) {
                out << " interactable=" << b->interactable << " listeners=";
                // Listeners are printed in list order as name(argument)@path, with "null" for one
                // that has no target, so a change of order shows up as well.
                for (const auto& l : b->onClick)
                    out << l.name() << "(" << engine::toText(l.argument) << ")@"
                        << (l.target ? pathOf(&l.target->gameObject()) : "null") << ",";
            }
            out << " fields=";
            dumpNode(out, {c->typeDesc(), c->selfAddress()}, 0);
            out << "\n";
        }
    }
}

class SceneDump : public core_tests::GameTest {};

// Does nothing unless ZF_SCENE_DUMP names a directory, which must already exist because ofstream
// creates files but not folders.
TEST_F(SceneDump, Writes) {
    const char* dir = std::getenv("ZF_SCENE_DUMP");
    if (!dir)
        GTEST_SKIP();
    startGame();
    frames(1);
    switchAdsOff();
    for (const char* name : {"Loading", "MainMenu", "WeaponSelection", "LevelSelection",
                             "PlayScene"}) {
        // The dump follows the load with no frame stepped in between, so it shows the scene as it
        // was set up, not after it has run.
        engine().scenes().loadNow(name);
        std::ofstream out(std::string(dir) + "/" + name + ".txt");
        dumpWorld(out, world());
    }
    std::ofstream out(std::string(dir) + "/LevelTable.txt");
    for (const auto& l : scenes::levels::levelTable()) {
        const auto& m = l.mood;
        // Enumerations are written as their integer values throughout the table, so reordering an
        // enum changes the output even when the level itself stays the same.
        out << l.name << " " << m.ambientSky << m.ambientGround << m.fog << m.fogStart << ","
            << m.fogEnd << m.sun << m.sunIntensity << "," << m.sunElevation << "," << m.sunAzimuth
            << m.sky << m.ground << " half=" << l.halfSize << " b=" << int(l.boundary)
            << " spawn=" << l.spawn << " yaw=" << l.spawnYaw << "\n  wp=";
        for (auto w : l.waypoints)
            out << w;
        out << "\n";
        for (const auto& p : l.props)
            out << "  " << int(p.prop) << " " << p.at << " " << p.yaw << " " << p.count << " "
                << p.step << " " << p.height << "\n";
        const auto& h = l.horde;
        out << "  horde " << h.count << " " << h.hitPoints << " " << h.chaseRadius << " "
            << h.catchRadius << " " << h.walkSpeed << " " << h.runSpeed << "\n";
    }
}

} // namespace
