/*
 * Holds the current options and hands changes to the listeners, kept in a map keyed by rising ids.
 * A Listening has only a weak pointer to that map, so it may outlive the store: Stop then finds
 * nothing to erase.
 */
#include "game_flow/settings.h"

#include <vector>

namespace game {

Settings::Listening::Listening(std::weak_ptr<Listeners> listeners, int id)
    : listeners_(std::move(listeners)), id_(id) {}

Settings::Listening& Settings::Listening::operator=(Listening&& other) noexcept {
    if (this != &other) {
        // The listener held so far is removed first, or it would stay in the map with nothing left
        // to stop it.
        Stop();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.listeners_.reset();
    }
    return *this;
}

Settings::Listening::~Listening() {
    Stop();
}

void Settings::Listening::Stop() {
    if (auto listeners = listeners_.lock()) {
        listeners->erase(id_);
    }
    listeners_.reset();
}

Settings::Settings()
    : options_(GameOptions::Load()), listeners_(std::make_shared<Listening::Listeners>()) {}

Settings& Settings::Of(engine::World& world) {
    if (Settings* settings = world.FindSystem<Settings>()) {
        return *settings;
    }
    return world.AddSystem<Settings>();
}

bool Settings::Change(const GameOptions& changed) {
    if (changed == options_) {
        return false;
    }
    options_ = changed;
    options_.Save();
    // A listener may stop listening, or start another, while it hears the change.
    std::vector<int> ids;
    for (const auto& [id, listener] : *listeners_) {
        ids.push_back(id);
    }
    for (int id : ids) {
        // Looked up again because an earlier listener may have stopped this one. The call goes to
        // a copy, which lives on if the listener erases its own entry.
        if (auto it = listeners_->find(id); it != listeners_->end()) {
            Listener listener = it->second;
            listener(options_);
        }
    }
    return true;
}

Settings::Listening Settings::Listen(Listener listener) {
    const int id = nextId_++;
    // Called before it is stored, so a Change() made inside this call does not reach it.
    listener(options_);
    listeners_->emplace(id, std::move(listener));
    return Listening(listeners_, id);
}

}  // namespace game
