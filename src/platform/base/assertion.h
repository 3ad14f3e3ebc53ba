#pragma once

// Checks on calls that can only be programming errors: a handle read while it is empty, an
// object removed by a world it does not belong to. Debug and sanitizer builds check them and
// stop at the first failure, naming the place and the broken rule; other builds compile the
// checks out (the condition must still compile, but is never evaluated).
//
//   GUNNER_ASSERT(object.world() == this, "Destroy of an object from another world");
//
// Failures the program must live with (a missing file, a bad scene) are not assertions: they
// are returned and reported.

namespace engine {

#if defined(GUNNER_ASSERTIONS) || !defined(NDEBUG)
inline constexpr bool kAssertionsActive = true;
#else
inline constexpr bool kAssertionsActive = false;
#endif

// Prints "<file>:<line>: assertion failed: <message> (<condition>)" and aborts.
[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file,
                                  int line);

}  // namespace engine

#define GUNNER_ASSERT(condition, message)                                           \
    do {                                                                            \
        if constexpr (::engine::kAssertionsActive) {                                \
            if (!(condition)) {                                                     \
                ::engine::AssertionFailed(#condition, message, __FILE__, __LINE__); \
            }                                                                       \
        }                                                                           \
    } while (false)
