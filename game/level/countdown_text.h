#pragma once
// The hunt clocks' text: minutes and seconds, two digits each ("02:00", "00:15").
#include <cstdint>
#include <cstdio>
#include <string>

inline std::string CountdownText(int32_t minutes, int32_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}
