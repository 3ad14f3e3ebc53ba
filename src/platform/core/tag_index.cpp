/*
 * Keeps one list of objects per tag, and stores in each object its place in that list (tagSlot_),
 * so a removal needs no search. Removal leaves a null behind and counts it; CloseGaps later drops
 * the nulls and renumbers the slots. Whoever walks the result of Of must skip nulls, and must
 * expect the list to change when objects are added, retagged or removed.
 */
#include "platform/core/tag_index.h"

#include "platform/core/game_object.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<GameObject*> kNone;
}  // namespace

void TagIndex::Add(GameObject& object) {
    if (object.tag() == kUntagged) {
        return;
    }
    auto it = lists_.find(std::string_view(object.tag()));
    if (it == lists_.end()) {
        it = lists_.emplace(object.tag(), List{}).first;
    }
    std::vector<GameObject*>& objects = it->second.objects;
    object.tagSlot_ = objects.size();
    objects.push_back(&object);
}

void TagIndex::Retag(GameObject& object, std::string_view oldTag) {
    // The object already carries its new tag here, but tagSlot_ still belongs to the old list, so
    // it must leave that list before the slot is overwritten below.
    if (auto it = lists_.find(oldTag); it != lists_.end()) {
        RemoveFrom(it->second, object);
    }
    if (object.tag() == kUntagged) {
        return;
    }
    auto it = lists_.find(std::string_view(object.tag()));
    if (it == lists_.end()) {
        it = lists_.emplace(object.tag(), List{}).first;
    }
    // Rare (a tag set while the object is in the world): the list is closed up to find the
    // place by creation order.
    List& list = it->second;
    CloseGaps(list);
    // The comparison reads every entry it meets, so the list must hold no nulls. Among serials 3,
    // 8 and 12, an object with serial 9 goes in before 12, and the slots are renumbered from there
    // on.
    auto at = std::lower_bound(
        list.objects.begin(), list.objects.end(), &object,
        [](const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); });
    at = list.objects.insert(at, &object);
    for (auto i = at; i != list.objects.end(); ++i) {
        (*i)->tagSlot_ = static_cast<std::size_t>(i - list.objects.begin());
    }
}

void TagIndex::Remove(GameObject& object) {
    if (object.tag() == kUntagged) {
        return;
    }
    if (auto it = lists_.find(std::string_view(object.tag())); it != lists_.end()) {
        RemoveFrom(it->second, object);
    }
}

const std::vector<GameObject*>& TagIndex::Of(std::string_view tag) const {
    const auto it = lists_.find(tag);
    return it == lists_.end() ? kNone : it->second.objects;
}

void TagIndex::RemoveFrom(List& list, GameObject& object) {
    const std::size_t slot = object.tagSlot_;
    if (slot >= list.objects.size() || list.objects[slot] != &object) {
        return;
    }
    list.objects[slot] = nullptr;
    ++list.gaps;
    // More than half must be gaps: of 4 entries, the second removal leaves the list as it is (4 >
    // 4 is false) and the third closes it up (6 > 4).
    if (list.gaps * 2 > list.objects.size()) {
        CloseGaps(list);
    }
}

void TagIndex::CloseGaps(List& list) {
    if (list.gaps == 0) {
        return;
    }
    std::erase(list.objects, nullptr);
    for (std::size_t i = 0; i < list.objects.size(); ++i) {
        list.objects[i]->tagSlot_ = i;
    }
    list.gaps = 0;
}

}  // namespace engine
