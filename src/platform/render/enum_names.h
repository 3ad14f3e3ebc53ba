#pragma once

// Enumerations that scene files write as words ("box", "additive") rather than numbers.

#include "platform/base/fields.h"
#include "platform/base/log.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

template <class E, std::size_t N>
std::string_view NameOf(E value, const EnumNames<E, N>& names) {
    for (const auto& [v, name] : names) {
        if (v == value) {
            return name;
        }
    }
    return names[0].second;
}

// Visits `value` as its name; an unknown name read from a scene keeps the old value and is
// logged, naming the field and the words it takes.
template <class E, std::size_t N>
void DescribeEnum(Fields& fields, std::string_view field, E& value, const EnumNames<E, N>& names) {
    std::string text(NameOf(value, names));
    fields(field, text);
    for (const auto& [v, name] : names) {
        if (name == text) {
            value = v;
            return;
        }
    }
    std::string known;
    for (const auto& entry : names) {
        known += (known.empty() ? "" : ", ") + std::string(entry.second);
    }
    Log::Warning("'" + text + "' is not a value of " + std::string(field) + " (" + known + ")");
}

}  // namespace engine
