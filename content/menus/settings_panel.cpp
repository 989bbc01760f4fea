/*
 * Builds the settings controls of the menu and of the pause panel, and wires them to the
 * components that act on them. The menu's panel is one the menu frame has already made: its
 * heading and switches are moved into a two-column layout, and volume bars, graphics, crosshair
 * and look controls are added around them. Small helpers make the captions, bars, dropdowns and
 * switches. The widgets are handed to GraphicSettings or GameSettingPanel through their fields,
 * while clicks and slider moves come back as listeners on those same components, so each component
 * has to exist before its controls are made.
 */
#include "content/menus/settings_panel.h"

#include <string>

#include "content/menus/menu_kit.h"
#include "content/scenes/hud_art.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "game/audio/sound_player.h"
#include "game/menus/n_menu.h"
#include "game/settings/fit_to_screen.h"
#include "game/settings/game_setting_panel.h"
#include "game/settings/graphic_settings.h"
#include "game/settings/hide_while_shown.h"
#include "game/settings/stored_graphics.h"
#include "game/settings/volume_bars.h"

namespace content {

using namespace menu_kit;

namespace {

// In the left column a caption is centred at -290 - 150 = -440 and, 250 wide, ends at -315. A
// dropdown is centred at -290 + 110 = -180 and, 260 wide, starts at -310, which leaves five units
// between them. Widening either one needs new offsets.
constexpr float kLeft = -290, kRight = 290;  // centres of the two columns
constexpr float kCaptionOffset = -150;       // a caption's centre from its column's centre
constexpr float kControlOffset = 110;        // a control's centre from its column's centre

// Aligned to the left, the captions of a column start on one line whatever their length: x = -565
// in the left column and 15 in the right.
void Caption(pe::Scene& scene, pe::Object& panel, const std::string& name, float column, float y,
             const std::string& text) {
    pe::Label& label = Text(scene, name, panel, {column + kCaptionOffset, y}, {250, 44}, text, 24, true);
    label.alignment = pe::TextAlignment::MiddleLeft;
}

// The back image, the slider and its two parts make one control, placed from the centre of its
// parent. Only the range is set here; the value is left to whoever owns the bar. Fill and handle
// don't take the pointer, so it reaches the back image, which is on the slider's own object.
pe::Slider& Bar(pe::Scene& scene, pe::Object& panel, const std::string& name, pe::Vec2 at, float minValue,
                float maxValue) {
    pe::Object& o = scene.Create(name, &panel);
    auto& back = o.AddComponent<pe::Image>();
    back.Place({0.5f, 0.5f}, at, {240, 18});
    back.color = pe::Color(0.2f, 0.2f, 0.2f, 1);
    auto& slider = o.AddComponent<pe::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    pe::Object& fill = scene.Create("Fill", &o);
    auto& fillImage = fill.AddComponent<pe::Image>();
    fillImage.Stretch();
    fillImage.color = kTitle;
    fillImage.raycastTarget = false;
    slider.fillRect = &fillImage;
    pe::Object& handle = scene.Create("Handle", &o);
    auto& knob = handle.AddComponent<pe::Image>();
    knob.Place({0, 0.5f}, {0, 0}, {26, 34});
    knob.raycastTarget = false;
    slider.handleRect = &knob;
    return slider;
}

// The dropdown comes back without options and with an empty caption; the caller's component has to
// supply both.
pe::Dropdown& Drop(pe::Scene& scene, pe::Object& panel, const std::string& name, pe::Vec2 at) {
    pe::Object& o = scene.Create(name, &panel);
    auto& back = o.AddComponent<pe::Image>();
    back.Place({0.5f, 0.5f}, at, {260, 44});
    back.color = pe::Color(0.25f, 0.25f, 0.25f, 1);
    auto& drop = o.AddComponent<pe::Dropdown>();
    pe::Label& caption = Text(scene, "Label", o, {0, 0}, {240, 40}, "", 22);
    caption.color = pe::Color(1);
    drop.captionText = &caption;
    return drop;
}

// A switch button whose "On" mark shows while the choice is on.
pe::Object& Toggle(pe::Scene& scene, pe::Object& panel, const std::string& name, pe::Vec2 at,
                   GraphicSettings& settings, void (GraphicSettings::*flip)(), SoundPlayer& sound) {
    // The button itself always reads "[off]". The "On" panel has the same 120 by 44 size and
    // covers that caption while it is active, so showing or hiding this one object switches the
    // look. It is the object returned, not the button, and it ignores the pointer so that clicks
    // still reach the button below.
    pe::Button& button = Button(scene, name, panel, at, {120, 44}, "[off]", 22);
    button.onClick.Add(&settings, flip);
    button.onClick.Add(&sound, &SoundPlayer::PlayClick);
    pe::Object& on = Panel(scene, "On", button.object(), {0, 0}, {120, 44}, kTitle).object();
    on.GetComponent<pe::Image>()->raycastTarget = false;
    Text(scene, "Caption", on, {0, 0}, {110, 40}, "[on]", 22, true).color = pe::Color(0.1f, 0.1f, 0.1f, 1);
    return on;
}

// Moves a child the menu frame made into the new layout.
void Move(pe::Object& panel, const char* child, pe::Vec2 at) {
    // A missing child, or one without a widget, is passed over silently, so a child renamed in the
    // menu frame would just stay at its old place. The size isn't touched.
    if (pe::Object* o = panel.FindChild(child))
        if (auto* w = o->GetComponent<pe::Widget>()) w->SetAnchoredPosition(at);
}

}  // namespace

void BuildSettingsPanel(pe::Scene& scene, pe::Object& panel, NMenu& menu, SoundPlayer& sound) {
    // The crosshair shapes are loaded by name from these resources further down, so the art has to
    // be registered first.
    hud_art::RegisterHudArt(scene.world().resources());
    // Between the top bar (the gold, the corner buttons) and the back button at the screen's foot; a
    // narrow screen shrinks it to its width.
    panel.GetComponent<pe::Widget>()->Place({0.5f, 0.5f}, {0, 5}, {1180, 530});
    panel.AddComponent<FitToScreen>();
    Move(panel, "Heading", {0, 235});
    // The panel needs the room of the title's logo.
    if (pe::Object* screen = panel.parent())
        if (pe::Object* logo = screen->FindChild("Logo")) panel.AddComponent<HideWhileShown>().target = logo;
    Move(panel, "SoundCaption", {kLeft + kCaptionOffset + 10, 170});
    Move(panel, "MusicCaption", {kLeft + kCaptionOffset + 10, 110});
    // The enabled and disabled buttons of a switch share one place, as they are two faces of the
    // same control.
    for (const char* name : {"SoundEnabledButton", "SoundDisabledButton"})
        Move(panel, name, {kLeft - 20, 170});
    for (const char* name : {"MusicEnabledButton", "MusicDisabledButton"})
        Move(panel, name, {kLeft - 20, 110});
    // At 120 wide, a switch centred at -310 ends at -250, ten units short of its volume bar, which
    // runs from -240 to 0.
    for (const char* name :
         {"SoundEnabledButton", "SoundDisabledButton", "MusicEnabledButton", "MusicDisabledButton"})
        if (pe::Object* o = panel.FindChild(name)) o->GetComponent<pe::Widget>()->sizeDelta = {120, 48};

    // The volume bars; turning a switch by dragging shows on the menu's switch buttons.
    auto& soundBar =
        Bar(scene, panel, "SoundVolume", {kLeft + 170, 170}, 0, 1).object().AddComponent<SoundVolumeBar>();
    // The volume component sits on the slider's own object, so the slider is found there.
    soundBar.bar = soundBar.object().GetComponent<pe::Slider>();
    soundBar.onSwitchChanged.Add(&menu, &NMenu::SwitchSoundButton);
    auto& musicBar =
        Bar(scene, panel, "MusicVolume", {kLeft + 170, 110}, 0, 1).object().AddComponent<MusicVolumeBar>();
    musicBar.bar = musicBar.object().GetComponent<pe::Slider>();
    musicBar.onSwitchChanged.Add(&menu, &NMenu::SwitchMusicButton);

    // The holder stretches over the whole panel, so positions inside it count from the panel's
    // centre, like those of the moved children. GraphicSettings is added before any control
    // because the switches and buttons below take its address for their listeners.
    pe::Object& graphics = scene.Create("GraphicSettings", &panel);
    graphics.AddComponent<pe::Widget>().Stretch();
    auto& settings = graphics.AddComponent<GraphicSettings>();

    Caption(scene, graphics, "QualityCaption", kLeft, 40, "[quality]");
    settings.qualityDrop = &Drop(scene, graphics, "QualityDrop", {kLeft + kControlOffset, 40});
    // Despite its name, this field gets the dropdown's whole object, not a label.
    settings.qualityText = &settings.qualityDrop->object();

    // Resolution and full screen are the desktop's; a phone hides the two rows.
    pe::Object& resolutionRow = scene.Create("ResolutionRow", &graphics);
    resolutionRow.AddComponent<pe::Widget>().Stretch();
    Caption(scene, resolutionRow, "ResolutionCaption", kLeft, -30, "[resolution]");
    settings.resolutionDrop = &Drop(scene, resolutionRow, "ResolutionDrop", {kLeft + kControlOffset, -30});
    Caption(scene, resolutionRow, "FullScreenCaption", kLeft, -100, "[full_screen]");
    settings.fullScreenToggle = &Toggle(scene, resolutionRow, "FullScreenToggle", {kLeft + 50, -100},
                                        settings, &GraphicSettings::FullScreen, sound);
    // Both rows hang under one holder, so this single entry covers their captions, the dropdown
    // and the switch.
    settings.desktopOnly = {&resolutionRow};

    // The crosshair: a button per shape and per colour, each with a frame while chosen, and the result.
    Caption(scene, graphics, "CrosshairCaption", kRight, 170, "[crosshair]");
    const auto& shapes = hud_art::AimSpriteNames();
    pe::Resources& resources = scene.world().resources();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        // Shapes start at x = 300 and stand 70 apart. The panel ends at 590, so the fourth frame
        // (centre 510, right edge 541) still fits and a fifth (centre 580, right edge 611) would
        // stick out.
        const pe::Vec2 at{kRight + 10 + 70 * static_cast<float>(i), 170};
        pe::Object& frame =
            Panel(scene, "AimFrame" + std::to_string(i), graphics, at, {62, 62}, kTitle).object();
        frame.GetComponent<pe::Image>()->raycastTarget = false;
        // The frames, the sprites and the number bound to the click share the index i, so all
        // three must follow the order of the shape names.
        settings.aimFrame.push_back(&frame);
        pe::Button& shape = Button(scene, "AimShape" + std::to_string(i), graphics, at, {54, 54}, "");
        auto sprite = resources.Load<pe::Sprite>(std::string("Sprites/UI/") + shapes[i]);
        settings.aimSprite.push_back(sprite);
        pe::Image& picture = Panel(scene, "Shape", shape.object(), {0, 0}, {40, 40}, pe::Color(1));
        picture.sprite = sprite;
        picture.raycastTarget = false;
        shape.onClick.Add(&settings, &GraphicSettings::TakeAimImage, static_cast<int>(i));
        shape.onClick.Add(&sound, &SoundPlayer::PlayClick);
    }
    const auto& colours = hud_art::AimColors();
    settings.aimColor = colours;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Colours start at x = 180 and stand 62 apart. The fifth frame ends at 456, while a sixth
        // would end at 518 and run into the preview, whose left edge is at 506.
        const pe::Vec2 at{kRight - 110 + 62 * static_cast<float>(i), 100};
        pe::Object& frame =
            Panel(scene, "AimColorFrame" + std::to_string(i), graphics, at, {56, 56}, kTitle).object();
        frame.GetComponent<pe::Image>()->raycastTarget = false;
        // As with the shapes, position i in the frames, the swatches and the colour list has to
        // mean the same colour, since the click passes only the number.
        settings.aimColorFrame.push_back(&frame);
        pe::Button& swatch = Button(scene, "AimColor" + std::to_string(i), graphics, at, {48, 48}, "");
        pe::Image& tint = Panel(scene, "Swatch", swatch.object(), {0, 0}, {36, 36}, colours[i]);
        tint.raycastTarget = false;
        settings.aimColorImage.push_back(&tint);
        swatch.onClick.Add(&settings, &GraphicSettings::ChangeAimColor, static_cast<int>(i));
        swatch.onClick.Add(&sound, &SoundPlayer::PlayClick);
    }
    pe::Object& preview = scene.Create("AimPreview", &graphics);
    auto& previewImage = preview.AddComponent<pe::Image>();
    previewImage.Place({0.5f, 0.5f}, {kRight + 240, 100}, {48, 48});
    previewImage.raycastTarget = false;
    // The preview is given no sprite or colour here; that is left to the settings component.
    settings.aimPreview = &previewImage;

    Caption(scene, graphics, "SensitivityCaption", kRight, 30, "[sensitivity]");
    // The range starts at 0.1 rather than 0, so the slider has no position that stops the look
    // altogether.
    settings.sensivitySlider = &Bar(scene, graphics, "SensitivitySlider", {kRight + 130, 30}, 0.1f, 3);
    settings.sensivitySlider->onValueChanged.Add(&settings, &GraphicSettings::OnSensivityMoved);
    Caption(scene, graphics, "InvertedCaption", kRight, -40, "[inverted_look]");
    settings.toggleImage = &Toggle(scene, graphics, "InvertedToggle", {kRight + 70, -40}, settings,
                                   &GraphicSettings::InversingMouse, sound);
    Caption(scene, graphics, "SlowMotionCaption", kRight, -110, "[slow_motion]");
    settings.slowMotionImage = &Toggle(scene, graphics, "SlowMotionToggle", {kRight + 70, -110}, settings,
                                       &GraphicSettings::SlowMotion, sound);

    pe::Button& reset =
        Button(scene, "ResetButton", graphics, {0, -210}, {320, 52}, "[restore_defaults]", 24);
    // This click only asks; the reset itself hangs on the question's yes button.
    reset.onClick.Add(&settings, &GraphicSettings::AskReset);
    reset.onClick.Add(&sound, &SoundPlayer::PlayClick);
    // Made after the other controls of the holder, the question lies over them in the middle of
    // the panel.
    pe::Object& question = Panel(scene, "ResetQuestion", graphics, {0, 0}, {760, 260}).object();
    Text(scene, "Text", question, {0, 40}, {700, 130}, "[reset_question]", 24, true).wrap = true;
    pe::Button& yes = Button(scene, "ResetYesButton", question, {-130, -80}, {220, 52}, "[reset_yes]", 24);
    yes.onClick.Add(&settings, &GraphicSettings::Reset);
    // A reset can change sound and music too, so the menu's switch buttons are brought up to date
    // by the same calls the volume bars use. They are added after the reset itself.
    yes.onClick.Add(&menu, &NMenu::SwitchSoundButton);
    yes.onClick.Add(&menu, &NMenu::SwitchMusicButton);
    pe::Button& no = Button(scene, "ResetNoButton", question, {130, -80}, {220, 52}, "[reset_no]", 24);
    no.onClick.Add(&settings, &GraphicSettings::CancelReset);
    settings.resetQuestion = &question;
}

void AddStoredGraphics(pe::Scene& scene, bool qualityOnly) {
    // In a scene's builder the flag is in place before the component wakes, since components wake
    // only once the builder is done.
    scene.Create("StoredGraphics").AddComponent<StoredGraphics>().qualityOnly = qualityOnly;
}

void AddGameSettingPanel(pe::Scene& scene, pe::Object& pausePanel, pe::Vec2 at) {
    pe::Object& panel = Panel(scene, "SoundSettingsPanel", pausePanel, at, {340, 200}).object();
    auto& settings = panel.AddComponent<GameSettingPanel>();
    // What differs between the two rows. The pointers lead to fields of the settings component, so
    // the loop fills those fields through them even though it copies each row.
    struct Row {
        const char* name;
        const char* caption;
        float y;
        pe::Ref<pe::Slider>* slider;
        pe::Ref<pe::Object>*on, *off;
        void (GameSettingPanel::*click)();
    };
    for (Row row : {Row{"Sound", "[sound]", 45, &settings.Sound, &settings.SoundEnable,
                        &settings.SoundDisable, &GameSettingPanel::SoundButtonClick},
                    Row{"Music", "[music]", -45, &settings.Music, &settings.MusicEnable,
                        &settings.MusicDisable, &GameSettingPanel::MusicButtonClick}}) {
        Text(scene, std::string(row.name) + "Caption", panel, {-100, row.y + 22}, {120, 32}, row.caption, 22,
             true);
        pe::Slider& slider = Bar(scene, panel, std::string(row.name) + "Slider", {-40, row.y - 14}, 0, 1);
        // A bar is made 240 wide, which at -40 would reach 80, the left edge of the mute button.
        // Cut to 200 it ends at 60 and leaves a gap of twenty.
        slider.object().GetComponent<pe::Widget>()->sizeDelta = {200, 18};
        *row.slider = &slider;
        pe::Button& mute =
            Button(scene, std::string(row.name) + "MuteButton", panel, {120, row.y}, {80, 48}, "", 20);
        mute.onClick.Add(&settings, row.click);
        // Both words lie on the same spot of the button, whose own caption is empty. The settings
        // component gets each as an object of its own and can show one without the other.
        pe::Label& on = Text(scene, "On", mute.object(), {0, 0}, {76, 40}, "[on]", 20, true);
        pe::Label& off = Text(scene, "Off", mute.object(), {0, 0}, {76, 40}, "[off]", 20, true);
        *row.on = &on.object();
        *row.off = &off.object();
    }
}

}  // namespace content
