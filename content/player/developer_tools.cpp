/*
 * Adds the debugging aids to a hunt's interface: a frame counter, a text console and a few
 * readouts on the pause panel. The console is wired from the inside out: panel, input field and
 * line list first, then the Console that uses them, then the zoom button and the event hub that
 * reach it. Outside development builds the console is not created, though a stored preference can
 * still bring up the counter.
 */
#include "content/player/developer_tools.h"

#include "content/menus/menu_kit.h"
#include "engine/core/object.h"
#include "engine/core/platform.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widget.h"
#include "game/core/prefs_helper.h"
#include "game/debug/console.h"
#include "game/debug/console_event_aggregator.h"
#include "game/debug/get_param.h"
#include "game/debug/simple_fps_counter.h"

namespace content {

namespace {

// The template is made on the first call and shared by later ones.
pe::TemplateRef ConsoleLineTemplate() {
    static const pe::TemplateRef line = pe::MakeTemplate("ConsoleLine", [](pe::Object& root) {
        auto& label = root.AddComponent<pe::Label>();
        label.fontSize = 22;
        label.alignment = pe::TextAlignment::MiddleLeft;
        label.Place({0.5f, 1}, {0, 0}, {600, 30});
    });
    return line;
}

}  // namespace

void AddDeveloperTools(pe::Scene& scene, pe::Object& touchInterface, pe::Button& zoomButton) {
    const bool development = scene.world().platform().isDevelopmentBuild();
    if (development || PrefsHelper::GetBool(kShowFpsKey))
        scene.Create("FpsCounter").AddComponent<SimpleFpsCounter>();
    // A release run has no console at all: no tap can open what is not there.
    if (!development) return;

    pe::Image& panel = menu_kit::Panel(scene, "ConsolePanel", touchInterface, {0, 120}, {680, 260});
    pe::Object& input = scene.Create("ConsoleField", &panel.object());
    input.AddComponent<pe::Image>().Place({0.5f, 1}, {0, -40}, {640, 56});
    auto& field = input.AddComponent<pe::InputField>();
    pe::Label& text = menu_kit::Text(scene, "Text", input, {0, 0}, {620, 50}, "", 26);
    text.alignment = pe::TextAlignment::MiddleLeft;
    text.color = pe::Color(0.1f, 0.1f, 0.1f, 1);
    field.textComponent = &text;
    pe::Object& lines = scene.Create("ConsoleLines", &panel.object());
    lines.AddComponent<pe::Widget>().Place({0.5f, 0.5f}, {0, -40}, {640, 160});

    pe::Object& consoleObject = scene.Create("Console", &touchInterface);
    auto& console = consoleObject.AddComponent<Console>();
    console.consol = &panel.object();
    console.field = &field;
    // Console gets a template for its lines and `lines` as the place for them, so nothing is
    // listed at first.
    console.action = ConsoleLineTemplate();
    console.actions = &lines;
    // Added beside whatever the zoom button already does, so one tap reaches both.
    zoomButton.onClick.Add(&console, &Console::ShowConsole);

    auto& hub = scene.Create("ConsoleEventAggregator").AddComponent<ConsoleEventAggregator>();
    // Each inner pair of braces builds one entry from its key; the hub passes to the console set
    // below.
    hub.eventKeys = {{kConsoleSpeedKey}, {kConsoleSwitchKey}};
    hub.console = &console;
}

void AddMissionParams(pe::Scene& scene, pe::Object& pausePanel) {
    struct Row {
        const char* name;
        const char* prefix;
        int32_t parameter;
    };
    float x = -150;
    // The labels stand 150 apart at -150, 0 and 150, each 150 wide, so they touch without
    // overlapping. The prefix is both the label's first text and the key given to GetParam, while
    // the number selects the value.
    for (Row row : {Row{"ParamSkins", "Skins: ", 0}, Row{"ParamGold", "Gold: ", 1},
                    Row{"ParamMinutes", "Minutes: ", 2}}) {
        pe::Label& label = menu_kit::Text(scene, row.name, pausePanel, {x, -190}, {150, 36}, row.prefix, 22);
        auto& param = label.object().AddComponent<GetParam>();
        param.key = row.prefix;
        param.parameter = row.parameter;
        x += 150;
    }
}

}  // namespace content
