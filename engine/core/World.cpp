/*
 * Owns the objects and drives their components from Awake to OnDestroy. An added component enters
 * the hook lists at once, gets Awake and OnEnable when its object is active, and is queued for
 * Start; runHook() passes it over until Start has been called. Destroy() only queues, and
 * flushDestroys() does the removal between phases. Hooks may create, disable or destroy things
 * while a list is being walked, so the loops go by index or over copies, and removed components
 * leave null slots to be compacted later. Changes that affect finds raise a generation number,
 * which makes the kept results stale.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

World::World() = default;

World::~World() {
    destroyAll();
}

GameObject& World::create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *object;
    // The object records its own slot in objects_, which lets destroyNow() remove it without a
    // search.
    o.index_ = objects_.size();
    objects_.push_back(std::move(object));
    changed();
    if (parent) {
        // Linked directly, without SetParent(): a new object has no kept world values to forget
        // and no hooks to run, so copying the parent's active state is enough.
        o.transform_.parent_ = parent;
        parent->transform_.children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

// A second call is ignored, so the queue holds no duplicates. Finds skip the object from now on,
// though it exists until flushDestroys().
void World::Destroy(GameObject& object) {
    if (object.destroyQueued_)
        return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(&object);
    changed();
}

void World::Destroy(Component& component) {
    if (component.destroyQueued_)
        return;
    component.destroyQueued_ = true;
    componentDestroyQueue_.push_back(&component);
    changed();
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because unloadScene() tests only objects without a parent. An
    // object moved under another root later follows that root's mark.
    object.transform().root().persistent_ = true;
}

bool World::isPersistent(const GameObject& object) const {
    return object.transform().root().persistent_;
}

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    if (--world_.buildDepth_ > 0)
        return;
    std::vector<Component*> pending;
    // Taken out before any hook runs, so a build scope opened by a hook collects into an empty
    // list of its own.
    pending.swap(world_.deferred_);
    for (Component* c : pending)
        if (c->alive() && c->owner_->activeInHierarchy_ && !c->awoken_)
            world_.awakeAndEnable(*c);
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyQueued_ && o->name == name)
            return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyQueued_ && o->tag == tag)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyQueued_ && o->tag == tag)
            out.push_back(o.get());
    return out;
}

const std::vector<void*>& World::foundOfType(std::type_index type, CastTo cast) const {
    FoundOfType& entry = found_[type];
    // generation_ starts at 1 and a new entry at 0, so the first find of a type always searches.
    // The returned list is refilled in place by a later search, so callers copy what they need.
    if (entry.generation == generation_)
        return entry.found;
    entry.generation = generation_;
    entry.found.clear();
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyQueued_)
            for (const auto& c : o->components_)
                if (void* t = cast(*c); t && c->enabled_ && !c->destroyQueued_)
                    entry.found.push_back(t);
    return entry.found;
}

void World::forEachComponent(const std::function<void(Component&)>& f) const {
    // Sizes are read again on each step, so f may add objects or components; objects appended
    // during the walk are visited too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        for (std::size_t j = 0; j < o.components_.size(); ++j)
            if (!o.components_[j]->destroyQueued_)
                f(*o.components_[j]);
    }
}

void World::reportError(const Component& component, std::string_view hook, const char* what) {
    Log::error(what, " (in ", component.className(), ".", hook, " on '", component.name(), "')");
}

void World::onComponentAdded(Component& c) {
    changed();
    if (c.hooks_ & Component::kFixedUpdate)
        fixedList_.push_back(&c);
    if (c.hooks_ & Component::kUpdate)
        updateList_.push_back(&c);
    if (c.hooks_ & Component::kLateUpdate)
        lateList_.push_back(&c);
    if (buildDepth_ > 0)
        deferred_.push_back(&c);
    else if (c.owner_->activeInHierarchy_)
        awakeAndEnable(c);
}

void World::awakeAndEnable(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so that Awake is not run a second time if it switches its own
        // object off and on, or if it throws.
        c.awoken_ = true;
        guard(c, "Awake", [&] { c.Awake(); });
    }
    // Checked again after Awake, which may have disabled the component or deactivated its object.
    if (c.enabled_ && c.alive() && c.owner_->activeInHierarchy_)
        enable(c);
}

void World::enable(Component& c) {
    guard(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable comes with each enabling, Start just once. startQueued_ prevents a second entry
    // when a component is disabled and enabled again before its Start.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

void World::disable(Component& c) {
    // Routines are ended before OnDisable is called.
    if (onComponentStopped)
        onComponentStopped(c);
    guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::onComponentEnabledChanged(Component& c) {
    changed();
    if (!c.owner_->activeInHierarchy_ || !c.awoken_ || c.destroyQueued_)
        return;
    // Switching off just the component calls OnDisable but not onComponentStopped, so its routines
    // are not ended this way; deactivating the object goes through disable(), which does both.
    if (c.enabled_)
        enable(c);
    else
        guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::refreshActive(GameObject& object) {
    GameObject* parent = object.transform_.parent_;
    propagateActive(object, parent ? parent->activeInHierarchy_ : true);
}

void World::onReparented(GameObject& object) {
    refreshActive(object);
}

void World::propagateActive(GameObject& object, bool parentActive) {
    bool now = object.activeSelf_ && parentActive;
    if (now != object.activeInHierarchy_) {
        object.activeInHierarchy_ = now;
        changed();
        // Inside a build scope only the flags change; the hooks wait for the outermost scope to
        // close, which reads the final state.
        if (buildDepth_ == 0) {
            for (std::size_t i = 0; i < object.components_.size(); ++i) {
                Component& c = *object.components_[i];
                if (c.destroyQueued_)
                    continue;
                // Three cases: activation wakes or enables; deactivation of an enabled, awoken
                // component runs OnDisable; for one that is disabled or never awoken, only the
                // stop callback is called.
                if (now)
                    awakeAndEnable(c);
                else if (c.awoken_ && c.enabled_)
                    disable(c);
                else if (onComponentStopped)
                    onComponentStopped(c);
            }
        }
    }
    // Children copy the list first: a hook may reparent or create objects.
    std::vector<GameObject*> children = object.transform_.children_;
    // Passes on the state as it is after the hooks. A child that is itself switched off stays
    // inactive under an active parent, and so does everything below it.
    for (GameObject* child : children)
        propagateActive(*child, object.activeInHierarchy_);
}

void World::runStarts() {
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        // Start may enable more components, which go into the emptied queue; the outer loop runs
        // them in this same call.
        batch.swap(startQueue_);
        for (Component* c : batch) {
            // Cleared even when the component is then skipped, so that enabling it later can queue
            // it again.
            c->startQueued_ = false;
            if (c->started_ || c->destroyQueued_ || !c->isActiveAndEnabled())
                continue;
            c->started_ = true;
            guard(*c, "Start", [&] { c->Start(); });
        }
    }
}

void World::runHook(std::vector<Component*>& list, void (Component::*fn)(), const char* name) {
    // Components added during the pass lie past count and wait for the next one. Indexing stays
    // valid if the list reallocates, and null marks a component removed since the last compaction.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_)
            guard(*c, name, [&] { (c->*fn)(); });
    }
}

void World::fixedUpdate() {
    runHook(fixedList_, &Component::FixedUpdate, "FixedUpdate");
}

void World::update() {
    runHook(updateList_, &Component::Update, "Update");
}

void World::lateUpdate() {
    runHook(lateList_, &Component::LateUpdate, "LateUpdate");
}

void World::removeFromHooks(Component& c) {
    if (tearingDown_)
        return;
    // Only the lists it can be in are searched: unloading a scene removes thousands.
    auto drop = [&c](std::vector<Component*>& list) {
        // Nulled, not erased: erasing would shift the entries under a runHook() that may be
        // walking this list.
        std::replace(list.begin(), list.end(), &c, static_cast<Component*>(nullptr));
    };
    if (c.hooks_ & Component::kFixedUpdate)
        drop(fixedList_);
    if (c.hooks_ & Component::kUpdate)
        drop(updateList_);
    if (c.hooks_ & Component::kLateUpdate)
        drop(lateList_);
    if (c.startQueued_)
        std::erase(startQueue_, &c);
    if (!deferred_.empty())
        std::erase(deferred_, &c);
    hooksDirty_ = true;
}

void World::compact(std::vector<Component*>& list) {
    std::erase(list, nullptr);
}

void World::destroyComponentNow(Component& c) {
    changed();
    GameObject& o = *c.owner_;
    if (c.awoken_ && c.enabled_ && o.activeInHierarchy_)
        disable(c);
    else if (onComponentStopped)
        onComponentStopped(c);
    // OnDestroy is paired with Awake: a component that never awoke gets neither.
    if (c.awoken_)
        guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    removeFromHooks(c);
    c.markDead();
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const auto& p) { return p.get() == &c; });
    // Erasing frees the component, so this has to be the last step; c must not be used after it.
    if (it != o.components_.end())
        o.components_.erase(it);
}

void World::destroyNow(GameObject& object) {
    changed();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Marked first, so that disabling or enabling it from a hook no longer runs further hooks.
        c.destroyQueued_ = true;
        if (c.awoken_ && c.enabled_ && object.activeInHierarchy_)
            disable(c);
        else if (onComponentStopped)
            onComponentStopped(c);
    }
    // A second loop, so that all the components have been disabled before the first OnDestroy, and
    // all still exist while it runs.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_)
            guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    // Copied because each child's detach() removes it from the original list.
    std::vector<GameObject*> children = object.transform_.children_;
    for (GameObject* child : children)
        destroyNow(*child);
    for (auto& c : object.components_) {
        removeFromHooks(*c);
        c->markDead();
    }
    object.transform_.detach();
    object.markDead();
    ++objectsDestroyed_;
    // The object may be queued and yet die here along with its parent; a pointer left in the queue
    // would dangle.
    std::erase(destroyQueue_, &object);
    // Swap-remove keeps removal constant-time; find order is not part of the contract.
    std::size_t index = object.index_;
    // index was read after the children were destroyed, as their removal may have moved this
    // object. Removing slot 1 of 4 moves the object in slot 3 to slot 1 and updates its index_.
    // doomed holds the object until the function returns, so its destructor runs when objects_ is
    // consistent again.
    std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->index_ = index;
    }
    objects_.pop_back();
}

void World::flushDestroys() {
    while (!componentDestroyQueue_.empty()) {
        Component* c = componentDestroyQueue_.back();
        componentDestroyQueue_.pop_back();
        // A component whose object is queued too is left to destroyNow(), which takes it along.
        if (c->alive() && c->owner_->alive() && !c->owner_->destroyQueued_)
            destroyComponentNow(*c);
    }
    while (!destroyQueue_.empty()) {
        // Not popped here: destroyNow() takes the object out of the queue. Anything that hooks
        // queue meanwhile is handled by the same loop.
        GameObject* o = destroyQueue_.front();
        // A child whose parent is also queued goes with its parent.
        GameObject* top = o;
        // Climbs all the way to the root to find the highest queued ancestor. With A > B > C and
        // both A and C queued, C leads to A, though B between them is not queued.
        for (GameObject* p = o->transform_.parent_; p; p = p->transform_.parent_)
            if (p->destroyQueued_)
                top = p;
        destroyNow(*top);
    }
    // The null slots are squeezed out once, after all removals, instead of once for each
    // component.
    if (hooksDirty_) {
        compact(fixedList_);
        compact(updateList_);
        compact(lateList_);
        hooksDirty_ = false;
    }
}

void World::unloadScene() {
    // Collected first, because destroyNow() reorders objects_ as it removes.
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform_.parent_ && !o->persistent_)
            roots.push_back(o.get());
    for (GameObject* root : roots)
        destroyNow(*root);
    flushDestroys();
}

void World::destroyAll() {
    // Every hook list is emptied below: nothing is taken out of them one by one.
    tearingDown_ = true;
    // Persistent objects go too. Starting from the root takes whole trees, and the loop repeats
    // until objects_ is empty, so objects created by OnDestroy are also removed.
    while (!objects_.empty()) {
        GameObject* o = objects_.back().get();
        destroyNow(o->transform().root());
    }
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    fixedList_.clear();
    updateList_.clear();
    lateList_.clear();
    startQueue_.clear();
    deferred_.clear();
    tearingDown_ = false;
}

} // namespace engine
