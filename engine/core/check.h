#pragma once
// PE_REQUIRE(condition, message): a partner the code cannot work without. Development and sanitizer
// builds stop at the line with the message; a release build writes one engine log line per call site
// (the first time it fails) and carries on. The macro yields the condition, so the caller decides what
// "carry on" means:
//
//     if (!PE_REQUIRE(GunHanddle::instance, "no weapon holder in this scene")) return;
//
// Use it only where absence is a wiring mistake. Where absence is a legal state (a screen that may not be
// in this scene, a target that died), keep the quiet early return and say so.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define PE_REQUIRE_ABORTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PE_REQUIRE_ABORTS 1
#endif
#endif
#ifndef PE_REQUIRE_ABORTS
#define PE_REQUIRE_ABORTS 0
#endif

namespace pe::detail {

// Called once per failing call site in release builds, every time in the others (which then abort).
[[gnu::cold]] inline void RequireFailed(std::string_view condition, std::string_view message,
                                        const char* file, int line) {
    const std::string text = Fmt("required: {} ({}) at {}:{}", message, condition, file, line);
    if (PE_REQUIRE_ABORTS) {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        std::abort();
    }
    Log::Error(text);
}

}  // namespace pe::detail

#define PE_REQUIRE(condition, message)                                                                    \
    (static_cast<bool>(condition) || [](const char* file, int line) {                                     \
        static bool reported = false;                                                                     \
        if (!reported || PE_REQUIRE_ABORTS) ::pe::detail::RequireFailed(#condition, message, file, line); \
        reported = true;                                                                                  \
        return false;                                                                                     \
    }(__FILE__, __LINE__))
