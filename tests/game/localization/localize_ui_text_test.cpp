/*
 * Follows the LocalizeUIText component on a label from the moment it is added until it has
 * replaced the bracketed keys and removed itself. UiFixture binds the localizer to a harness world
 * and registers a small text, but leaves calling Init to the test, so the label can be watched
 * both before and after the table is ready. Scenes are set up inside Build, and Step then runs the
 * frames in which the component does its work. The last test binds a harness by hand, because it
 * needs a resources directory holding a damaged file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/localization/localization.h"
#include "engine/core/log.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_anchor.h"
#include "game/localization/localizator.h"
#include "game/localization/localize_ui_text.h"
#include "tests/support/harness.h"

namespace {

using support::Harness;

// The two languages differ in each text, so a label that shows "Los" proves the device's German
// was used and not the English fallback "Start".
const char* kLoc =
    "<body><Languages><English tag=\"en\" /><German tag=\"de\" /></Languages><Text>"
    "<Line text=\"play\"><en>Start</en><de>Los</de></Line>"
    "<Line text=\"title\"><en>Hunt</en><de>Jagd</de></Line></Text></body>";

// A world of its own with the table bound to it, not yet loaded.
struct UiFixture {
    Harness h{{.installContent = false}};
    UiFixture() {
        pe::Log::SetQuiet(true);
        Localizator::Bind(&h.world().resources(), &h.platform());
        h.world().resources().AddText("loc", kLoc);
        h.platform().SetSystemLanguage("German");
    }
    // Runs while the harness is still alive, so the localizer gives up the world's resources and
    // the platform before they are destroyed.
    ~UiFixture() { Localizator::Bind(nullptr, nullptr); }
};

// Creates the directory if needed; the caller has to remove it. The process id keeps parallel runs
// apart.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("primeval-loc-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

pe::Label& AddLabel(pe::Scene& s, const char* name, const char* text) {
    auto& label = s.Create(name).AddComponent<pe::Label>();
    // The text is set here, before the caller adds LocalizeUIText, so the bracketed key is in
    // place when the component first looks at the label.
    label.text = text;
    return label;
}

TEST(LocalizeUIText, StaysHiddenUntilTheTableIsReadyThenLocalizesOnce) {
    UiFixture f;
    pe::Label* label = nullptr;
    f.h.Build("menu", [&](pe::Scene& s) {
        label = &AddLabel(s, "caption", "[play] now");
        label->object().AddComponent<LocalizeUIText>();
    });
    // The table is bound but not loaded, so these frames give the component a chance to act too
    // early.
    f.h.Step(5);
    EXPECT_FALSE(label->enabled()) << "the key in brackets is never shown";
    EXPECT_EQ(label->text, "[play] now");
    ASSERT_NE(label->object().GetComponent<LocalizeUIText>(), nullptr);

    Localizator::Init();
    f.h.Step();
    EXPECT_TRUE(label->enabled());
    EXPECT_EQ(label->text, "Los now");
    // Removal is checked one frame after the text has changed.
    f.h.Step();
    EXPECT_EQ(label->object().GetComponent<LocalizeUIText>(), nullptr) << "done once, then removed";

    // A text set later is not touched again.
    label->text = "[title]";
    f.h.Step(2);
    EXPECT_EQ(label->text, "[title]");
}

TEST(LocalizeUIText, ReadyTableLocalizesOnTheFirstFrame) {
    UiFixture f;
    Localizator::Init();
    pe::Label* ui = nullptr;
    pe::Label* world = nullptr;
    pe::Label* elsewhere = nullptr;
    pe::Object* bare = nullptr;
    f.h.Build("menu", [&](pe::Scene& s) {
        ui = &AddLabel(s, "ui", "[title]: [play]");
        ui->object().AddComponent<LocalizeUIText>();
        // A text placed in the world is localized but never hidden.
        world = &AddLabel(s, "sign", "[title]");
        // Added before LocalizeUIText, so the label is already marked as placed in the world when
        // the component decides whether to hide it.
        world->object().AddComponent<pe::WorldAnchor>();
        world->object().AddComponent<LocalizeUIText>();
        // A configured text on another object.
        elsewhere = &AddLabel(s, "other", "[play]");
        auto& remote = s.Create("localizer").AddComponent<LocalizeUIText>();
        // Assigned after AddComponent has returned, yet the label is hidden by the time Build
        // ends.
        remote.text = elsewhere;
        // Nothing to localize: the component goes.
        bare = &s.Create("bare");
        bare->AddComponent<LocalizeUIText>();
    });
    // Checked before the first Step: hiding belongs to the setup, replacing the text to the frame
    // after it.
    EXPECT_TRUE(world->enabled());
    EXPECT_FALSE(elsewhere->enabled());
    f.h.Step();
    EXPECT_EQ(ui->text, "Jagd: Los");
    EXPECT_TRUE(ui->enabled());
    EXPECT_EQ(world->text, "Jagd");
    EXPECT_EQ(elsewhere->text, "Los");
    EXPECT_TRUE(elsewhere->enabled());
    EXPECT_EQ(bare->GetComponent<LocalizeUIText>(), nullptr);
    EXPECT_EQ(f.h.world().FindObjectsOfType<LocalizeUIText>().size(), 0u);
}

TEST(LocalizeUIText, AddedAtRunTimeRelocalizesTheLabel) {
    UiFixture f;
    Localizator::Init();
    pe::Label* label = nullptr;
    f.h.Build("settings", [&](pe::Scene& s) { label = &AddLabel(s, "quality", "Medium"); });
    f.h.Step();
    label->text = "[title]";
    auto& localize = label->object().AddComponent<LocalizeUIText>();
    // On an object that is already running, the label is hidden as soon as AddComponent returns,
    // without a frame in between.
    EXPECT_FALSE(label->enabled());
    // Localizes and shows the label immediately; the frames that follow must not touch it again.
    localize.ForceUpdate();
    EXPECT_EQ(label->text, "Jagd");
    EXPECT_TRUE(label->enabled());
    f.h.Step(2);
    EXPECT_EQ(label->text, "Jagd") << "localized once";
}

TEST(LocalizeUIText, DestroyedTextEndsTheWait) {
    UiFixture f;
    pe::Label* label = nullptr;
    pe::Object* holder = nullptr;
    f.h.Build("menu", [&](pe::Scene& s) {
        label = &AddLabel(s, "caption", "[play]");
        holder = &s.Create("holder");
        holder->AddComponent<LocalizeUIText>().text = label;
    });
    f.h.Step();
    // The label goes away while the component on the other object still refers to it. The table
    // becomes ready after that, and the next frames must cope with the text being gone.
    f.h.world().Destroy(label->object());
    f.h.Step();
    Localizator::Init();
    f.h.Step(2);
    ASSERT_NE(holder->GetComponent<LocalizeUIText>(), nullptr) << "nothing left to show; it stays idle";
}

TEST(LocalizeUIText, DamagedLocFromTheResourcesDirectoryShowsMissingKeys) {
    auto dir = TempDir();
    {
        std::ofstream out(dir / "loc.xml", std::ios::binary);
        using namespace std::string_literals;
        // The s suffix makes a std::string that knows its length. As a plain literal the text
        // would end at its leading zero byte, and nothing would be written.
        out << "\x00\x9f<body><Languages><English tag=\"en\"\xff\xfe<<<"s;
    }
    Harness h({.resourcesDir = dir, .installContent = false});
    pe::Log::SetQuiet(true);
    pe::LogCapture log;
    Localizator::Bind(&h.world().resources(), &h.platform());
    content::RegisterLocalization(h.world());
    EXPECT_TRUE(h.world().resources().LoadText("loc")) << "the game's file is registered";
    pe::Label* label = nullptr;
    h.Build("menu", [&](pe::Scene& s) {
        label = &AddLabel(s, "caption", "[play]");
        label->object().AddComponent<LocalizeUIText>();
    });
    Localizator::Init();
    h.Step();
    EXPECT_TRUE(log.Contains("Localizator: Can't load loc file!"));
    // The load failed, but the component still finishes: the key is replaced by the not-found text
    // and the label is shown rather than left hidden.
    EXPECT_EQ(label->text, "String 'play' not found (dl: False)");
    EXPECT_TRUE(label->enabled());
    // Done by hand, as there is no UiFixture here to unbind the localizer before the harness is
    // destroyed.
    Localizator::Bind(nullptr, nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
