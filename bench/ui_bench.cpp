// Cost of the interface service on a menu-sized screen: a scrolling grid of buttons, each an image with a
// label, inside a few panels. Layout runs twice a frame (for the pointer and for the renderer), so a frame
// of the interface costs about two layouts plus one hit test per pointer.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and read the medians.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_carousel.h"
#include "engine/ui/ui_system.h"

namespace {

struct Menu {
    explicit Menu(int buttons) {
        pe::Log::SetQuiet(true);
        world.AddService(std::make_unique<pe::Input>());
        ui = &world.AddService(std::make_unique<pe::UISystem>());
        world.LoadSceneNow("menu", [&](pe::Scene& s) {
            pe::Object& root = s.Create("UI");
            root.AddComponent<pe::UIRoot>();
            pe::Object& panel = s.Create("Panel", &root);
            panel.AddComponent<pe::CanvasGroup>();
            panel.AddComponent<pe::Image>().Stretch({20, 20}, {-20, -20});
            pe::Object& view = s.Create("View", &panel);
            auto& viewImage = view.AddComponent<pe::Image>();
            viewImage.Stretch({40, 40}, {-40, -120});
            viewImage.clipChildren = true;
            pe::Object& content = s.Create("Content", &view);
            auto& contentWidget = content.AddComponent<pe::Widget>();
            contentWidget.SetAnchors({0, 1}, {1, 1});
            contentWidget.pivot = {0.5f, 1};
            contentWidget.sizeDelta = {0, 90.0f * static_cast<float>(buttons / 6 + 1)};
            view.AddComponent<pe::ScrollView>().content = &contentWidget;
            for (int i = 0; i < buttons; ++i) {
                pe::Object& b = s.Create("Item " + std::to_string(i), &content);
                b.AddComponent<pe::Image>().Place(
                    {0, 1},
                    {100 + 190.0f * static_cast<float>(i % 6), -50 - 90.0f * static_cast<float>(i / 6)},
                    {180, 80});
                b.AddComponent<pe::Button>();
                auto& label = s.Create("Text", &b).AddComponent<pe::Label>();
                label.Stretch();
                label.text = "Item";
            }
        });
        world.Frame(1.0 / 60);
    }
    pe::HeadlessPlatform platform;
    pe::World world{platform};
    pe::UISystem* ui = nullptr;
};

void Layout(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    for (auto _ : state) menu.ui->Layout();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);  // an image and a label per button
}
BENCHMARK(Layout)->Arg(60)->Arg(300);

void HitTest(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    float x = 0;
    for (auto _ : state) {
        x = x > 1200 ? 0 : x + 7;
        benchmark::DoNotOptimize(menu.ui->Raycast({x, 400}));
    }
}
BENCHMARK(HitTest)->Arg(60)->Arg(300);

// A whole frame of a world that holds only the menu: layouts, pointer, the immediate-mode pass, scrolling.
void Frame(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    for (auto _ : state) menu.world.Frame(1.0 / 60);
}
BENCHMARK(Frame)->Arg(60)->Arg(300);

// A whole frame of a world holding one carousel of `items` cards (a picture, a name and a price each), kept
// gliding from end to end so that every frame moves and rescales every card; the second argument lays the
// cards out as pages of the view.
void CarouselFrame(benchmark::State& state) {
    pe::Log::SetQuiet(true);
    pe::HeadlessPlatform platform;
    pe::World world{platform};
    world.AddService(std::make_unique<pe::Input>());
    world.AddService(std::make_unique<pe::UISystem>());
    pe::SnapCarousel* carousel = nullptr;
    const int items = static_cast<int>(state.range(0));
    world.LoadSceneNow("menu", [&](pe::Scene& s) {
        pe::Object& root = s.Create("UI");
        root.AddComponent<pe::UIRoot>();
        pe::Object& view = s.Create("Carousel", &root);
        view.AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 0}, {1200, 420});
        auto& content = s.Create("Content", &view).AddComponent<pe::Widget>();
        for (int i = 0; i < items; ++i) {
            pe::Object& card = s.Create("Card " + std::to_string(i), &content.object());
            card.AddComponent<pe::Image>().sizeDelta = {280, 380};
            card.AddComponent<pe::CanvasGroup>();
            card.AddComponent<pe::Button>();
            s.Create("Picture", &card).AddComponent<pe::Image>().Place({0.5f, 0.5f}, {0, 40}, {240, 240});
            auto& name = s.Create("Name", &card).AddComponent<pe::Label>();
            name.Place({0.5f, 0}, {0, 70}, {260, 40});
            name.text = "Item " + std::to_string(i);
            auto& price = s.Create("Price", &card).AddComponent<pe::Label>();
            price.Place({0.5f, 0}, {0, 24}, {260, 36});
            price.text = "1500";
        }
        carousel = &view.AddComponent<pe::SnapCarousel>();
        carousel->content = &content;
        carousel->spacing = 300;
        carousel->pagesFromView = state.range(1) != 0;
    });
    world.Frame(1.0 / 60);
    for (auto _ : state) {
        if (!carousel->moving()) carousel->Choose(carousel->centred() == 0 ? items - 1 : 0);
        world.Frame(1.0 / 60);
    }
}
BENCHMARK(CarouselFrame)->Args({15, 0})->Args({15, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
