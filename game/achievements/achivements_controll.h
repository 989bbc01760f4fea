#pragma once
// Achievements: counted goals advanced by events that other parts of the game report by id. One
// controller lives for the whole run; it keeps each achievement's progress and reached flag in the
// preference store and pops up a message when one is reached.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/achievement_events.h"

namespace pe {
class Image;
class Label;
class Object;
struct Sprite;
}  // namespace pe

class AchivementsControll : public AchievementEvents {
  public:
    struct Achivements {
        std::string key;    // the event id that advances it; also its progress key
        std::string title;  // localization keys
        std::string description;
        std::shared_ptr<const pe::Sprite> icon;
        float value = 0;  // progress
        float count = 1;  // goal
        bool Done = false;
    };

    // Seconds the message stays up.
    static constexpr double kMessageSeconds = 3;

    pe::Ref<pe::Image> icon;
    pe::Ref<pe::Label> title;
    pe::Ref<pe::Label> disctiption;
    pe::Ref<pe::Object> massageObject;
    std::vector<Achivements> achivements;
    bool massage = false;  // the message is being shown

    AchivementsControll();

    // The first copy stays for the run and loads the stored progress; later copies remove themselves.
    void OnCreate() override;
    void OnUpdate() override;

    // Advances every achievement with this key by `valu`; reaching the goal shows the message.
    void Event(const std::string& id, float valu) override;
    // Resets the progress of every unreached achievement with this key.
    void CleraAchivement(const std::string& id) override;
    void Timer() { Event("timer", 1); }
    // Ends the message shown; the next one waiting, if any, takes its place for its full time.
    void HideMessage();

    // The preference keys of an achievement: progress, the reached flag and the prize-collected flag.
    static std::string ProgressKey(const Achivements& a) { return a.key; }
    static std::string DoneKey(const Achivements& a);
    static std::string TakenKey(const Achivements& a) { return DoneKey(a) + "istaken"; }
    // A goal as the platform writes a number by default: 10, 2.5.
    static std::string FormatCount(float count);

  private:
    void ShowMessage(std::size_t index);
    void ShowNext();

    std::deque<std::size_t> waiting_;  // reached achievements whose message is still to come
};
