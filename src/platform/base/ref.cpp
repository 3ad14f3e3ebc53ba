/*
 * Hands out numbered slots and keeps a generation for each, so a handle can tell from two numbers
 * whether its target is still there. Even means live and odd means cut. A Referable takes its slot
 * when lifeline() is first called and gives it back in its destructor.
 */
#include "platform/base/ref.h"

namespace engine {

// Never freed: targets that live in statics may go after everything else at exit.
std::vector<std::uint32_t>& LifelineTable::Generations() {
    static auto* generations = new std::vector<std::uint32_t>{0};
    return *generations;
}

std::vector<std::uint32_t>& LifelineTable::FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>;
    return *free;
}

std::uint32_t LifelineTable::Take() {
    std::vector<std::uint32_t>& generations = Generations();
    std::vector<std::uint32_t>& free = FreeSlots();
    if (free.empty()) {
        // New slots start at 2: even, yet different from the 0 of slot 0.
        generations.push_back(2);
        return static_cast<std::uint32_t>(generations.size() - 1);
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    ++generations[slot];  // odd since it was freed: the next even one
    return slot;
}

void LifelineTable::Cut(std::uint32_t slot) {
    std::uint32_t& generation = Generations()[slot];
    generation |= 1;
}

// Live or cut, the slot moves to a new even number: 2 becomes 4, and so does 3, so handles holding
// 2 stay dead.
void LifelineTable::Renew(std::uint32_t slot) {
    std::uint32_t& generation = Generations()[slot];
    generation = (generation | 1) + 1;
}

void LifelineTable::Free(std::uint32_t slot) {
    Cut(slot);
    FreeSlots().push_back(slot);
}

Referable::~Referable() {
    if (slot_ != 0) {
        LifelineTable::Free(slot_);
    }
}

Lifeline Referable::lifeline() const {
    if (slot_ == 0) {
        slot_ = LifelineTable::Take();
    }
    const std::uint32_t generation = LifelineTable::Generation(slot_);
    return generation % 2 == 0 ? Lifeline(slot_, generation) : Lifeline();
}

void Referable::CutLifeline() {
    if (slot_ != 0) {
        LifelineTable::Cut(slot_);
    }
}

void Referable::RenewLifeline() {
    if (slot_ != 0) {
        LifelineTable::Renew(slot_);
    }
}

}  // namespace engine
