#pragma once
// The statistics page: two pages turned by a swipe or their buttons. The first holds the trophy heads, a
// card for every species (its mark and name once taken as a trophy, a lock and "???" before) gliding to
// rest with one in front; the second the player's hunting record (skins, shots, hits). Built into any
// parent widget; the title menu reaches it through its statistics button.
namespace pe {
class Object;
class Scene;
}  // namespace pe
class NMenu;
class VnStatictics;

namespace content {

namespace names {
inline constexpr const char* kStatisticButton = "StatisticButton";
inline constexpr const char* kStatisticPanel = "StatisticPanel";
inline constexpr const char* kStatisticRecord = "StatisticRecord";
}  // namespace names

// Fills `parent` with the page; the species cards are named "<Species>Card" with "Name" labels.
VnStatictics& BuildStatisticsPage(pe::Scene& scene, pe::Object& parent);

// The statistics button of a menu screen and the page it opens (closed by the menu's back button).
void AddStatisticsMenu(pe::Scene& scene, NMenu& menu, pe::Object& templateWidget);

}  // namespace content
