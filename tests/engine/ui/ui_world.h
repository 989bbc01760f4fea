#pragma once
// A headless world with input and the interface, one UI root 720 design units high, stepped at 1/60 s.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_world.h"

namespace uitest {

struct UiWorld : support::TestWorld {
    explicit UiWorld(int width = 1280, int height = 720) {
        platform.SetScreenSize(width, height);
        input = &Add<pe::Input>();
        ui = &Add<pe::UISystem>();
    }

    // Builds a scene with the root "UI"; `f` adds the widgets under it.
    void Build(const std::function<void(pe::Scene&, pe::Object& root)>& f) {
        world.LoadSceneNow("ui", [&](pe::Scene& s) {
            pe::Object& r = s.Create("UI");
            root = &r.AddComponent<pe::UIRoot>();
            f(s, r);
        });
        Step();
    }
    // A mouse click at a screen point: down in one frame, up in the next.
    void Click(pe::Vec2 at) {
        input->InjectMouseClick(at);
        Step(2);
    }
    // Drags the mouse from `from` to `to` in `steps` frames and lets go.
    void Drag(pe::Vec2 from, pe::Vec2 to, int steps = 10, bool release = true) {
        input->InjectMouseMove(from);
        input->InjectMouseButton(0, true);
        Step();
        for (int i = 1; i <= steps; ++i) {
            input->InjectMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        if (release) {
            input->InjectMouseButton(0, false);
            Step();
        }
    }

    pe::Input* input = nullptr;
    pe::UISystem* ui = nullptr;
    pe::UIRoot* root = nullptr;
};

// A button with an image: `size` design units, its centre `position` from the parent's centre.
inline pe::Button& MakeButton(pe::Scene& s, pe::Object& parent, const std::string& name, pe::Vec2 position,
                              pe::Vec2 size = {200, 80}) {
    pe::Object& o = s.Create(name, &parent);
    o.AddComponent<pe::Image>().Place({0.5f, 0.5f}, position, size);
    return o.AddComponent<pe::Button>();
}

// Counts the clicks of a button by name.
struct ClickLog {
    std::string clicks;
    void Watch(pe::Button& b) {
        b.onClick.Add([this, name = b.object().name] { clicks += name + ";"; });
    }
};

}  // namespace uitest
