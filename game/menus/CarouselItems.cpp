/*
 * Collects a carousel's children in order, hides them all and then shows the first; a carousel
 * without children gives an empty list.
 */
#include "game/menus/CarouselItems.h"

std::vector<engine::Ref<engine::GameObject>> carouselItems(const engine::Transform& carousel) {
    std::vector<engine::Ref<engine::GameObject>> items;
    for (engine::GameObject* child : carousel.children())
        items.emplace_back(child);
    for (auto& item : items)
        item->SetActive(false);
    if (!items.empty())
        items.front()->SetActive(true);
    return items;
}
