#pragma once

// The player's settings while the game runs, and the one way a change reaches what it governs.
// Change() keeps the new settings in the prefs store and tells every listener; a reader listens
// and applies its part when told (and when its own target comes, as a new scene's rig), never
// by reading the settings each frame. A world has one store, read from the prefs store on first
// use.
//
// A new setting is a field of GameOptions (read and written there) and a listener where it
// applies:
//     listening_ = Settings::Of(world()).Listen([this](const GameOptions& o) { ... });

#include "game_flow/game_options.h"

#include "platform/core/world.h"

#include <functional>
#include <map>
#include <memory>

namespace game {

class Settings : public engine::System {
public:
    using Listener = std::function<void(const GameOptions&)>;

    // Hears the settings while it is kept; dropping it (or letting its owner go) stops that.
    class Listening {
    public:
        Listening() = default;
        Listening(Listening&&) noexcept = default;
        Listening& operator=(Listening&& other) noexcept;
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;
        ~Listening();

    private:
        friend class Settings;
        using Listeners = std::map<int, Listener>;
        Listening(std::weak_ptr<Listeners> listeners, int id);
        void Stop();
        std::weak_ptr<Listeners> listeners_;
        int id_ = 0;
    };

    Settings();

    // The world's store, made (and read from the prefs store) on first use.
    static Settings& Of(engine::World& world);

    const GameOptions& options() const { return options_; }

    // Keeps `changed` (GameOptions::Save) and tells each listener, in the order they began to
    // listen. Settings equal to the current ones change nothing; false then.
    bool Change(const GameOptions& changed);

    // `listener` hears the current settings at once, then every change.
    [[nodiscard]] Listening Listen(Listener listener);

private:
    GameOptions options_;
    std::shared_ptr<Listening::Listeners> listeners_;
    int nextId_ = 1;
};

}  // namespace game
