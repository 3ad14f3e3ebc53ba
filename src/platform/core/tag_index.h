#pragma once

// The world's objects by tag, for the searches by tag. Only tagged objects are kept (an
// "Untagged" one is not); each tag's list is in creation order. Removal is constant time: the
// object's place becomes a gap, and a list is closed up once half of it is gaps. Lookups take
// the tag as a view and build no string.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class TagIndex {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    // An object entering the world: the newest of its tag.
    void Add(GameObject& object);
    // An object whose tag changed from `oldTag`: it joins its new tag in creation order.
    void Retag(GameObject& object, std::string_view oldTag);
    void Remove(GameObject& object);

    // The objects carrying `tag`, in creation order (nullptr where one was removed); empty for
    // a tag nobody carries, and for "Untagged".
    const std::vector<GameObject*>& Of(std::string_view tag) const;

    void Clear() { lists_.clear(); }

private:
    struct List {
        std::vector<GameObject*> objects;
        std::size_t gaps = 0;
    };
    void RemoveFrom(List& list, GameObject& object);
    static void CloseGaps(List& list);

    std::map<std::string, List, std::less<>> lists_;
};

}  // namespace engine
