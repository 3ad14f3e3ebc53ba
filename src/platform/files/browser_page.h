#pragma once

// What the game tells the web page that hosts it, so the page can act as a phone expects of a
// game: keep the screen awake while a level runs, and shake the phone on a hit. Nothing on the
// desktop.

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

// A level started or stopped running (paused, ended, left).
void TellPageLevelRuns(bool runs);

// A short vibration where the device has a motor.
void Vibrate(int milliseconds);

}  // namespace engine
