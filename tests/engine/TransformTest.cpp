#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The world values worked out afresh from the local ones, with nothing kept.
Vec3 pointUnder(const Transform& t, Vec3 local) {
    const Vec3 p = t.localPosition() + t.localRotation() * scale(t.localScale(), local);
    return t.parent() ? pointUnder(t.parent()->transform(), p) : p;
}
Vec3 freshPosition(const Transform& t) {
    return t.parent() ? pointUnder(t.parent()->transform(), t.localPosition()) : t.localPosition();
}
Quat freshRotation(const Transform& t) {
    return t.parent() ? freshRotation(t.parent()->transform()) * t.localRotation()
                      : t.localRotation();
}
Vec3 freshScale(const Transform& t) {
    return t.parent() ? scale(freshScale(t.parent()->transform()), t.localScale()) : t.localScale();
}

bool within(const GameObject& o, const GameObject& root) {
    for (const GameObject* at = &o; at; at = at->transform().parent())
        if (at == &root)
            return true;
    return false;
}

/// A small forest changed and read in a seeded random order: after every step each object's
/// world position, rotation and scale (of one object, checked at random) are exactly what the local
/// values give now, however many of them were read (and kept) before the change.
TEST(TransformTest, WorldValuesFollowEveryChangeAboveThem) {
    World world;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i)
        objects.push_back(&world.create("o" + std::to_string(i),
                                        i == 0 || i == 4 ? nullptr : objects[(i - 1) / 2 * 2]));
    std::mt19937 dice(29);
    auto pick = [&] { return objects[dice() % objects.size()]; };
    auto number = [&] { return std::uniform_real_distribution<float>(-2, 2)(dice); };
    auto vec = [&] { return Vec3{number(), number(), number()}; };
    for (int step = 0; step < 4000; ++step) {
        GameObject& o = *pick();
        Transform& t = o.transform();
        std::string change;
        switch (dice() % 8) {
        case 0:
            t.setLocalPosition(vec());
            change = "local position";
            break;
        case 1:
            t.setLocalRotation(Quat::euler(vec() * 90.0f));
            change = "local rotation";
            break;
        case 2:
            t.setLocalScale(vec());
            change = "local scale";
            break;
        case 3:
            t.setPosition(vec());
            change = "position";
            break;
        case 4: {
            GameObject* parent = dice() % 4 == 0 ? nullptr : pick();
            if (parent && within(*parent, o))
                parent = nullptr; // never under itself
            t.SetParent(parent, dice() % 2 == 0);
            change = "parent";
            break;
        }
        default: // reading keeps the values until the next change
            t.position();
            t.rotation();
            t.lossyScale();
            change = "read";
            break;
        }
        // One object checked a step: checking reads, and reading keeps.
        const GameObject& each = *pick();
        const Transform& e = each.transform();
        ASSERT_EQ(e.position(), freshPosition(e))
            << each.name << " after step " << step << ", " << change << " of " << o.name;
        ASSERT_EQ(e.rotation(), freshRotation(e))
            << each.name << " after step " << step << ", " << change << " of " << o.name;
        ASSERT_EQ(e.lossyScale(), freshScale(e))
            << each.name << " after step " << step << ", " << change << " of " << o.name;
    }
}

/// A top object that nobody reads still passes on a change to the objects below it.
TEST(TransformTest, AChangeAtTheTopReachesAGrandchildKeptBelowAnUnreadChild) {
    World world;
    GameObject& top = world.create("top", nullptr);
    GameObject& child = world.create("child", &top);
    GameObject& grandchild = world.create("grandchild", &child);
    child.transform().setLocalPosition({1, 0, 0});
    grandchild.transform().setLocalPosition({0, 1, 0});
    EXPECT_EQ(child.transform().position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(grandchild.transform().position(), (Vec3{1, 1, 0}));
    top.transform().setLocalPosition({0, 0, 5});
    EXPECT_EQ(grandchild.transform().position(), (Vec3{1, 1, 5}));
    GameObject& other = world.create("other", nullptr);
    other.transform().setLocalPosition({10, 0, 0});
    child.transform().position();
    grandchild.transform().position();
    top.transform().SetParent(&other, false);
    EXPECT_EQ(grandchild.transform().position(), (Vec3{11, 1, 5}));
}

} // namespace
