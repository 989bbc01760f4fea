#pragma once
// Small companions of the host bridge: the no-connection panel, the advert chance, and the build label
// shown on a desktop Mac.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/math.h"
#include "engine/ui/gui.h"
#include "engine/ui/rect.h"
#include "game/core/state/world_static.h"

// Shows its panel while the connection is lost and hides it when it is back. Whoever learns of the
// connection raises `noconectevent` (true: no connection).
class NoConnectPanel : public pe::Component {
  public:
    static inline WorldStatic<pe::Signal<bool>> noconectevent{};
    pe::Ref<pe::Object> noConnectPanel;

    void TreatmentNoConnect(bool i);
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool listening_ = false;
};

// The chance, in percent, that an advert is offered where the game may offer one.
class Balancer : public pe::Component {
  public:
    static inline WorldStatic<int> chance{0};
    static int IntAdvertismentChance() { return chance; }
    static void SetIntAdvertismentChance(int value) { chance = value; }
};

// The build's label in a corner, on the macOS player only; elsewhere it removes itself.
class OSXHandler : public pe::Component {
  public:
    static inline WorldStatic<pe::Ref<OSXHandler>> Instance{};
    std::string text = "OS X Build";
    pe::Rect rect{0, 0, 100, 100};
    pe::Color color{0, 0, 0, 0};

    void OnCreate() override;
    void OnGUI() override;

  private:
    pe::GUIStyle style_;
};
