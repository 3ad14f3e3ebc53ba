/*
 * Keeps the liveness record a target shares with its handles: cutting marks it dead, renewing also
 * drops it so lifeline() makes another.
 */
#include "platform/core/ref.h"

namespace engine {

Referable::~Referable() {
    CutLifeline();
}

const std::shared_ptr<Lifeline>& Referable::lifeline() const {
    if (!lifeline_) {
        lifeline_ = std::make_shared<Lifeline>();
    }
    return lifeline_;
}

void Referable::CutLifeline() {
    if (lifeline_) {
        lifeline_->alive = false;
    }
}

void Referable::RenewLifeline() {
    CutLifeline();
    lifeline_.reset();
}

}  // namespace engine
