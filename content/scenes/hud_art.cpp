/*
 * Paints the aiming textures pixel by pixel from distance functions and registers each one
 * together with a sprite that points at it. A painter describes its picture as a list of layers,
 * with measures given as fractions of the texture's side, and Paint turns that list into pixels,
 * later layers covering earlier ones. RegisterHudArt passes the painters on as functions, so the
 * drawing waits until a texture is loaded. The name and colour lists are built on first use and
 * stay alive for the rest of the run.
 */
#include "content/scenes/hud_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/resources.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace content::hud_art {
namespace {

using pe::Color;
using pe::Vec2;

// Shapes as signed distances in pixels (negative inside), so edges come out smooth at any size.
using Field = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
// The width is centred on the radius: r = 10 with width 4 fills the band from 8 to 12.
float Ring(Vec2 p, Vec2 c, float r, float width) { return std::abs(Circle(p, c, r)) - width * 0.5f; }
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between a and b, which rounds the ends. The two points must
    // differ, or this divides by zero.
    float h = pe::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}

struct Layer {
    Field field;
    Color color;
};

// Composites the layers in order over transparent white.
std::shared_ptr<pe::Texture> Paint(int size, const std::vector<Layer>& layers, const std::string& name) {
    auto t = std::make_shared<pe::Texture>(size, size, 0xFFFFFF00u);
    t->name = name;
    auto& px = t->EditPixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples the pixel's centre. With an even size the middle falls between two pixels,
            // so centred shapes come out symmetrical.
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Color out(1, 1, 1, 0);
            for (const Layer& l : layers) {
                // Turns distance into coverage over one pixel: 0.5 inside gives 1, on the edge
                // 0.5, 0.5 outside 0.
                const float a = pe::Clamp01(0.5f - l.field(p)) * l.color.w;
                // Colours are stored without alpha multiplied in, hence the division by outA
                // below. Half-transparent black over opaque white gives outA = 1 and a grey of
                // 0.5. The blend reads the old out.w, so that is updated last; where nothing is
                // drawn the pixel stays transparent white.
                const float outA = a + out.w * (1 - a);
                if (outA > 0)
                    for (int i = 0; i < 3; ++i) out[i] = (l.color[i] * a + out[i] * out.w * (1 - a)) / outA;
                out.w = outA;
            }
            uint8_t* d = &px[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(pe::Clamp01(out[i]) * 255 + 0.5f);
        }
    return t;
}

const Color kWhite(1, 1, 1, 1);
const Color kShadow(0, 0, 0, 0.6f);
const Color kBlack(0, 0, 0, 1);

// A white shape with a dark rim, readable on sky and on grass.
void Outlined(std::vector<Layer>& layers, const Field& f, float rim) {
    // Subtracting rim grows the shape by that many pixels on every side. The grown copy goes in
    // first, so the white one leaves only its border visible.
    layers.push_back({[f, rim](Vec2 p) { return f(p) - rim; }, kShadow});
    layers.push_back({f, kWhite});
}

std::shared_ptr<pe::Texture> ScopeOverlay(int n) {
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    std::vector<Layer> L;
    // Black outside the lens, a soft dark rim inside it, and the reticle: thick posts from the edge, a
    // fine cross in the middle.
    L.push_back({[=](Vec2 p) { return -Circle(p, c, s * 0.48f); }, kBlack});
    // Covers 0.455 to 0.485 of the side and so overlaps the black that begins at 0.48; no bright
    // gap opens between them.
    L.push_back({[=](Vec2 p) { return Ring(p, c, s * 0.47f, s * 0.03f); }, Color(0, 0, 0, 0.55f)});
    L.push_back({[=](Vec2 p) {
                     float d = 1e9f;
                     // The smallest distance joins shapes into one. Three posts come from this
                     // loop and the fourth from the line after it.
                     for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)})
                         d = std::min(d, Segment(p, c + dir * s * 0.18f, c + dir * s * 0.5f, s * 0.008f));
                     d = std::min(
                         d, Segment(p, c + Vec2(0, -1) * s * 0.18f, c + Vec2(0, -1) * s * 0.5f, s * 0.008f));
                     return d;
                 },
                 kBlack});
    // At 512 the radius is 0.82 pixels and the line runs between two pixel rows, each 0.5 away, so
    // both get about 82% coverage. A smaller texture would make the cross fainter.
    L.push_back({[=](Vec2 p) {
                     return std::min(Segment(p, c - Vec2(s * 0.18f, 0), c + Vec2(s * 0.18f, 0), s * 0.0016f),
                                     Segment(p, c - Vec2(0, s * 0.18f), c + Vec2(0, s * 0.18f), s * 0.0016f));
                 },
                 kBlack});
    return Paint(n, L, kScopeOverlay);
}

// The index must be a valid position in AimSpriteNames, which also names the texture, and the
// cases must keep that list's order. A name added at the end would draw the default shape until it
// gets its own case.
std::shared_ptr<pe::Texture> AimShape(int index, int n) {
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    const float rim = s * 0.035f;
    std::vector<Layer> L;
    switch (index) {
        case 0:  // a dot
            Outlined(
                L, [=](Vec2 p) { return Circle(p, c, s * 0.09f); }, rim);
            break;
        case 1:  // a small cross
            Outlined(
                L,
                [=](Vec2 p) {
                    return std::min(Segment(p, c - Vec2(s * 0.22f, 0), c + Vec2(s * 0.22f, 0), s * 0.035f),
                                    Segment(p, c - Vec2(0, s * 0.22f), c + Vec2(0, s * 0.22f), s * 0.035f));
                },
                rim);
            break;
        default:  // a ring with a dot
            Outlined(
                L,
                [=](Vec2 p) { return std::min(Ring(p, c, s * 0.26f, s * 0.06f), Circle(p, c, s * 0.05f)); },
                rim);
            break;
    }
    return Paint(n, L, AimSpriteNames()[static_cast<std::size_t>(index)]);
}

std::shared_ptr<pe::Texture> HitMarker(int n) {
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    std::vector<Layer> L;
    Outlined(
        L,
        [=](Vec2 p) {
            float d = 1e9f;
            for (Vec2 dir : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
                // Normalised so that the gap and the arm's length are true distances; a raw (1, 1)
                // would stretch both by 1.41.
                const Vec2 u = glm::normalize(dir);
                d = std::min(d, Segment(p, c + u * s * 0.18f, c + u * s * 0.42f, s * 0.035f));
            }
            return d;
        },
        s * 0.03f);
    return Paint(n, L, kHitMarker);
}

// A round face with a magnifier: `plus` for the zoom in, a minus for the zoom out.
std::shared_ptr<pe::Texture> ZoomFace(bool plus, int n) {
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    const Vec2 lens = c + Vec2(-s * 0.06f, -s * 0.06f);
    const Color face = plus ? Color(0.95f, 0.93f, 0.88f, 0.85f) : Color(1.0f, 0.8f, 0.3f, 0.95f);
    const Color ink(0.12f, 0.12f, 0.12f, 1);
    std::vector<Layer> L;
    L.push_back({[=](Vec2 p) { return Circle(p, c, s * 0.47f); }, Color(0.2f, 0.2f, 0.2f, 0.9f)});
    L.push_back({[=](Vec2 p) { return Circle(p, c, s * 0.44f); }, face});
    // The handle starts 0.15 along both axes, 0.21 from the lens's centre, which is within the
    // ring's band of 0.17 to 0.23, so the two join.
    L.push_back({[=](Vec2 p) {
                     return std::min(Ring(p, lens, s * 0.2f, s * 0.06f),
                                     Segment(p, lens + Vec2(s * 0.15f), lens + Vec2(s * 0.3f), s * 0.045f));
                 },
                 ink});
    L.push_back(
        {[=](Vec2 p) {
             const float bar = Segment(p, lens - Vec2(s * 0.1f, 0), lens + Vec2(s * 0.1f, 0), s * 0.025f);
             if (!plus) return bar;
             return std::min(bar, Segment(p, lens - Vec2(0, s * 0.1f), lens + Vec2(0, s * 0.1f), s * 0.025f));
         },
         ink});
    return Paint(n, L, plus ? kZoomIn : kZoomOut);
}

std::shared_ptr<pe::Texture> CooldownRing(int n) {
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    std::vector<Layer> L;
    // Reaches 0.485 of the side at most, so the texture's border does not cut it.
    L.push_back({[=](Vec2 p) { return Ring(p, c, s * 0.44f, s * 0.09f); }, Color(1.0f, 0.8f, 0.3f, 1)});
    return Paint(n, L, kCooldownRing);
}

// The sprite refers to its texture by path. `size` must equal the side that `make` paints, since
// the sprite reports it as its own.
void RegisterPair(pe::Resources& resources, const std::string& name,
                  std::function<std::shared_ptr<pe::Texture>()> make, int size) {
    const std::string texturePath = "Textures/UI/" + name;
    resources.Register<pe::Texture>(texturePath, std::move(make));
    resources.Register<pe::Sprite>("Sprites/UI/" + name, [name, texturePath, size] {
        auto sprite = std::make_shared<pe::Sprite>();
        sprite->name = name;
        sprite->texture = texturePath;
        sprite->size = Vec2(static_cast<float>(size));
        return sprite;
    });
}

}  // namespace

const std::vector<pe::Color>& AimColors() {
    static const std::vector<pe::Color> colors{
        {1, 1, 1, 1}, {1, 0.25f, 0.2f, 1}, {0.35f, 1, 0.35f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.9f, 1, 1}};
    return colors;
}

const std::vector<std::string>& AimSpriteNames() {
    static const std::vector<std::string> names{"AimDot", "AimCross", "AimCircle"};
    return names;
}

void RegisterHudArt(pe::Resources& resources) {
    // One sprite answers for the whole set, because all of them are registered in this same call.
    if (resources.Exists(std::string("Sprites/UI/") + kScopeOverlay)) return;
    RegisterPair(
        resources, kScopeOverlay, [] { return ScopeOverlay(512); }, 512);
    // Each painter copies i, as it runs after the loop has ended.
    for (int i = 0; i < static_cast<int>(AimSpriteNames().size()); ++i)
        RegisterPair(
            resources, AimSpriteNames()[static_cast<std::size_t>(i)], [i] { return AimShape(i, 64); }, 64);
    RegisterPair(
        resources, kHitMarker, [] { return HitMarker(64); }, 64);
    RegisterPair(
        resources, kZoomIn, [] { return ZoomFace(true, 128); }, 128);
    RegisterPair(
        resources, kZoomOut, [] { return ZoomFace(false, 128); }, 128);
    RegisterPair(
        resources, kCooldownRing, [] { return CooldownRing(128); }, 128);
}

}  // namespace content::hud_art
