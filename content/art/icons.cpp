/*
 * Draws the user interface's icons and panels as stacks of coloured shapes and publishes them as
 * resources. The drawing functions build a back-to-front list of layers, each a distance function
 * with a colour, and Paint evaluates that list at every pixel centre and blends it into RGBA
 * bytes. Coordinates are pixels with y growing downwards, so a negative y offset from the centre
 * means up. Registration hands over closures that draw later, so they hold copies of what they
 * need. The icon names, panel names and panel sizes are parallel lists tied together by position,
 * and their orders must be kept in step.
 */
#include "content/art/icons.h"

#include <functional>

#include "engine/ui/image.h"

namespace art {

using pe::Color;
using pe::Vec2;

namespace {

// Shapes as signed distances in pixels (negative inside), so edges come out anti-aliased at any size.
using Field = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
// `half` is the full half extent, rounding included: the box is shrunk by r and the distance then
// grown back by r. With half (10, 5) and r 2, a point 10 right of the centre gives q = (2, -3), so
// 2 + 0 - 2 = 0, exactly on the edge. Keep r within the smaller half extent, or the shape shrinks.
float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
    Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A line with round ends, r being half its thickness. Clamping h holds the nearest point between a
// and b. The two ends must differ, since their squared distance is the divisor.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float h = pe::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - r;
}
// Takes the smallest squared distance to any edge and leaves the one square root to the end. The
// sign starts positive, outside, and flips at each edge crossed by a horizontal ray from p, so an
// odd number of crossings means inside. Either winding and concave outlines work; v needs at least
// one point, and neighbouring points must differ.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * pe::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        // One end is tested with >= and the other with <, so a ray passing exactly through a
        // shared corner counts once for the two edges instead of twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}
float Union(float a, float b) { return std::min(a, b); }
// Keeps the part of a that lies outside b, by negating b's distance.
float Cut(float a, float b) { return std::max(a, -b); }
// Turns a filled shape into its outline, centred on the old edge: a circle of radius 0.3 with
// width 0.05 leaves a band from 0.275 to 0.325.
float Ring(float d, float width) { return std::abs(d) - width * 0.5f; }

// One shape in one flat colour; its place in the list decides what it covers.
struct Layer {
    Field field;
    Color color;
};

// The first layer is the furthest back. The canvas starts as fully transparent white, and pixels
// that no layer touches stay that way.
std::shared_ptr<pe::Texture> Paint(int w, int h, const std::vector<Layer>& layers, const std::string& name) {
    auto t = std::make_shared<pe::Texture>(w, h, 0xFFFFFF00u);
    t->name = name;
    auto& px = t->EditPixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at the pixel's middle keeps shapes symmetrical about the centre of the
            // texture.
            Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            Color out(1, 1, 1, 0);
            for (const Layer& l : layers) {
                // Coverage is a ramp one pixel wide: a distance of -0.5 or less is full, 0 is half
                // and 0.5 or more is none. This relies on the fields being in pixels.
                float a = pe::Clamp01(0.5f - l.field(p)) * l.color.w;
                // "Over" compositing, straight alpha.
                float outA = a + out.w * (1 - a);
                // Where both the layer and what lies below are transparent there is nothing to
                // divide by, and the colour stays as it was.
                if (outA > 0) {
                    // Half-covering opaque white over the 0.55 black shadow gives outA = 0.5 +
                    // 0.55 * 0.5 = 0.775 and a grey of 0.5 / 0.775, about 0.65.
                    for (int i = 0; i < 3; ++i) out[i] = (l.color[i] * a + out[i] * out.w * (1 - a)) / outA;
                }
                // Stored after the colour loop, which still needs the old alpha.
                out.w = outA;
            }
            uint8_t* d = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // Adding 0.5 before the cast rounds to the nearest byte instead of cutting down.
            for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(pe::Clamp01(out[i]) * 255 + 0.5f);
        }
    return t;
}

}  // namespace

// Indexed by the enum's value, so the names must follow the order of Icon exactly. Count has no
// entry here. The names also end up in the resource paths.
const char* IconName(Icon icon) {
    static const char* names[] = {"Crosshair", "Ammo",     "Medkit", "Backpack",     "Coin",
                                  "Star",      "Lock",     "Door",   "AnimalMarker", "OffscreenArrow",
                                  "Heart",     "Pause",    "Close",  "Check",        "Gear",
                                  "SoundOn",   "SoundOff", "Trophy", "BackpackFull"};
    return names[static_cast<int>(icon)];
}

// Nearly every measure is a fraction of the side s, so an icon keeps its proportions at any size.
// The shapes capture by value because Paint calls them only after the switch, when the locals of a
// case are gone.
std::shared_ptr<pe::Texture> MakeIcon(Icon icon, int n) {
    const float s = static_cast<float>(n);
    const Vec2 c(s * 0.5f);
    const Color white(1, 1, 1, 1), shadow(0, 0, 0, 0.55f), red(0.85f, 0.12f, 0.1f, 1),
        gold(1, 0.8f, 0.25f, 1);
    std::vector<Layer> L;
    // A soft dark outline under every icon keeps it readable on bright sky and snow.
    auto withShadow = [&](Field f, Color col) {
        // Subtracting from a distance grows the shape evenly: at 64 pixels the shadow reaches 2.56
        // pixels beyond the edge. It goes in before the shape, which then covers its middle.
        L.push_back({[f, s](Vec2 p) { return f(p) - s * 0.04f; }, shadow});
        L.push_back({f, col});
    };
    switch (icon) {
        case Icon::Crosshair:
            withShadow(
                [=](Vec2 p) {
                    float d = Ring(Circle(p, c, s * 0.3f), s * 0.05f);
                    // The ticks run through the ring, and their round ends start 0.115 s from the
                    // centre, leaving a gap around the 0.03 s dot.
                    for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
                        d = Union(d, Segment(p, c + dir * s * 0.14f, c + dir * s * 0.46f, s * 0.025f));
                    return Union(d, Circle(p, c, s * 0.03f));
                },
                white);
            break;
        case Icon::Ammo:
            for (float x : {-0.2f, 0.0f, 0.2f})
                withShadow(
                    [=](Vec2 p) {
                        Vec2 base = c + Vec2(x * s, s * 0.12f);
                        // The circle sits on the middle of the box's top edge and has the same
                        // half width, 0.07 s, so it forms a round bullet tip.
                        return Union(RoundBox(p, base, Vec2(s * 0.07f, s * 0.22f), s * 0.02f),
                                     Circle(p, base - Vec2(0, s * 0.22f), s * 0.07f));
                    },
                    gold);
            break;
        case Icon::Medkit:
            withShadow([=](Vec2 p) { return RoundBox(p, c, Vec2(s * 0.38f, s * 0.3f), s * 0.07f); }, white);
            // Pushed without a shadow, so the cross lies flat on the case. Its corner radius of 1
            // is in pixels and does not scale with s.
            L.push_back({[=](Vec2 p) {
                             return Union(RoundBox(p, c, Vec2(s * 0.2f, s * 0.06f), 1),
                                          RoundBox(p, c, Vec2(s * 0.06f, s * 0.2f), 1));
                         },
                         red});
            break;
        case Icon::Backpack:
        case Icon::BackpackFull:
            withShadow(
                [=](Vec2 p) {
                    float body = RoundBox(p, c + Vec2(0, s * 0.06f), Vec2(s * 0.28f, s * 0.32f), s * 0.1f);
                    float handle = Ring(Circle(p, c - Vec2(0, s * 0.28f), s * 0.1f), s * 0.05f);
                    // The box removes the ring below 0.25 s above the centre. The body's top is at
                    // 0.26 s, so the remaining arch overlaps it slightly and no gap shows.
                    return Union(body, Cut(handle, RoundBox(p, c, Vec2(s * 0.3f, s * 0.25f), 0)));
                },
                Color(0.65f, 0.5f, 0.3f, 1));
            L.push_back({[=](Vec2 p) {
                             return RoundBox(p, c + Vec2(0, s * 0.18f), Vec2(s * 0.18f, s * 0.1f), s * 0.04f);
                         },
                         Color(0.5f, 0.37f, 0.22f, 1)});
            // Added last, so the bar from lower left to upper right crosses both the bag and its
            // pocket.
            if (icon == Icon::BackpackFull)
                withShadow(
                    [=](Vec2 p) {
                        return Segment(p, c + Vec2(-s, s) * 0.36f, c + Vec2(s, -s) * 0.36f, s * 0.06f);
                    },
                    red);
            break;
        case Icon::Coin:
            withShadow([=](Vec2 p) { return Circle(p, c, s * 0.38f); }, gold);
            L.push_back({[=](Vec2 p) { return Ring(Circle(p, c, s * 0.28f), s * 0.04f); },
                         Color(0.8f, 0.6f, 0.1f, 1)});
            break;
        case Icon::Star:
        case Icon::Trophy: {
            std::vector<Vec2> star;
            // Ten corners 36 degrees apart, alternating between outer radius 0.42 s and inner 0.18
            // s. The start at -90 degrees puts the first tip at the top, as y points down.
            for (int i = 0; i < 10; ++i) {
                float a = -pe::kPi / 2 + static_cast<float>(i) * pe::kPi / 5;
                float r = (i % 2 == 0 ? 0.42f : 0.18f) * s;
                star.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
            }
            if (icon == Icon::Star) {
                withShadow([=](Vec2 p) { return Polygon(p, star); }, gold);
            } else {
                withShadow(
                    [=](Vec2 p) {
                        float cup =
                            Union(RoundBox(p, c - Vec2(0, s * 0.1f), Vec2(s * 0.24f, s * 0.2f), s * 0.12f),
                                  RoundBox(p, c + Vec2(0, s * 0.33f), Vec2(s * 0.2f, s * 0.05f), s * 0.02f));
                        // The stem spans 0.08 s to 0.32 s below the centre, overlapping the cup,
                        // which ends at 0.1 s, and the foot, which starts at 0.28 s.
                        return Union(cup, RoundBox(p, c + Vec2(0, s * 0.2f), Vec2(s * 0.05f, s * 0.12f), 0));
                    },
                    gold);
            }
            break;
        }
        case Icon::Lock:
            withShadow(
                [=](Vec2 p) {
                    float body = RoundBox(p, c + Vec2(0, s * 0.12f), Vec2(s * 0.28f, s * 0.22f), s * 0.05f);
                    // The cutting box starts at the ring's centre line, 0.1 s above the middle,
                    // and leaves the upper half as an arch. The body's top edge is at the same
                    // height, so the two meet.
                    float shackle = Cut(Ring(Circle(p, c - Vec2(0, s * 0.1f), s * 0.18f), s * 0.07f),
                                        RoundBox(p, c + Vec2(0, s * 0.2f), Vec2(s, s * 0.3f), 0));
                    return Union(body, shackle);
                },
                white);
            break;
        case Icon::Door:
            withShadow(
                [=](Vec2 p) {
                    // The knob is a hole, yet it shows dark: the shadow grows 0.04 s into its
                    // 0.045 s radius and fills nearly all of it.
                    return Cut(RoundBox(p, c, Vec2(s * 0.26f, s * 0.4f), s * 0.04f),
                               Circle(p, c + Vec2(s * 0.13f, s * 0.04f), s * 0.045f));
                },
                white);
            break;
        case Icon::AnimalMarker:
            // A paw: a pad and four toes.
            withShadow(
                [=](Vec2 p) {
                    float d = RoundBox(p, c + Vec2(0, s * 0.14f), Vec2(s * 0.17f, s * 0.13f), s * 0.12f);
                    d = Union(d, Circle(p, c + Vec2(-s * 0.25f, -s * 0.06f), s * 0.08f));
                    d = Union(d, Circle(p, c + Vec2(-s * 0.09f, -s * 0.22f), s * 0.085f));
                    d = Union(d, Circle(p, c + Vec2(s * 0.09f, -s * 0.22f), s * 0.085f));
                    return Union(d, Circle(p, c + Vec2(s * 0.25f, -s * 0.06f), s * 0.08f));
                },
                white);
            break;
        case Icon::OffscreenArrow:
            // Points up (towards the top of the texture); markers turn it to where the target lies.
            withShadow(
                [=](Vec2 p) {
                    // The third corner is pulled up to 0.14 s between tails at 0.3 s, giving the
                    // notched, concave base.
                    return Polygon(p, {c + Vec2(0, -s * 0.42f), c + Vec2(s * 0.34f, s * 0.3f),
                                       c + Vec2(0, s * 0.14f), c + Vec2(-s * 0.34f, s * 0.3f)});
                },
                white);
            break;
        case Icon::Heart:
            withShadow(
                [=](Vec2 p) {
                    float d = Union(Circle(p, c + Vec2(-s * 0.15f, -s * 0.08f), s * 0.18f),
                                    Circle(p, c + Vec2(s * 0.15f, -s * 0.08f), s * 0.18f));
                    // The triangle's top corners, 0.32 s out, lie just within the lobes' outer
                    // reach of 0.15 + 0.18 = 0.33 s, so the sides run on from the circles.
                    return Union(d, Polygon(p, {c + Vec2(-s * 0.32f, -s * 0.02f),
                                                c + Vec2(s * 0.32f, -s * 0.02f), c + Vec2(0, s * 0.36f)}));
                },
                red);
            break;
        case Icon::Pause:
            withShadow(
                [=](Vec2 p) {
                    return Union(RoundBox(p, c - Vec2(s * 0.14f, 0), Vec2(s * 0.08f, s * 0.3f), s * 0.03f),
                                 RoundBox(p, c + Vec2(s * 0.14f, 0), Vec2(s * 0.08f, s * 0.3f), s * 0.03f));
                },
                white);
            break;
        case Icon::Close:
            withShadow(
                [=](Vec2 p) {
                    return Union(Segment(p, c - Vec2(s * 0.28f), c + Vec2(s * 0.28f), s * 0.06f),
                                 Segment(p, c + Vec2(-s * 0.28f, s * 0.28f), c + Vec2(s * 0.28f, -s * 0.28f),
                                         s * 0.06f));
                },
                white);
            break;
        case Icon::Check:
            withShadow(
                [=](Vec2 p) {
                    // Both strokes share the corner point and thickness, so their round ends merge
                    // into a smooth joint.
                    return Union(
                        Segment(p, c + Vec2(-s * 0.3f, 0), c + Vec2(-s * 0.08f, s * 0.24f), s * 0.06f),
                        Segment(p, c + Vec2(-s * 0.08f, s * 0.24f), c + Vec2(s * 0.32f, -s * 0.26f),
                                s * 0.06f));
                },
                Color(0.3f, 0.85f, 0.3f, 1));
            break;
        case Icon::Gear:
            withShadow(
                [=](Vec2 p) {
                    Vec2 q = p - c;
                    float a = std::atan2(q.y, q.x);
                    // The outer radius depends on the angle: cos(8a) is positive in eight sectors,
                    // giving eight teeth at 0.39 s with valleys at 0.294 s between them.
                    float teeth = s * 0.33f + s * 0.06f * (std::cos(a * 8) > 0 ? 1.0f : -0.6f);
                    return Cut(glm::length(q) - teeth, Circle(p, c, s * 0.13f));
                },
                white);
            break;
        case Icon::SoundOn:
        case Icon::SoundOff:
            withShadow(
                [=](Vec2 p) {
                    float spk = Polygon(p, {c + Vec2(-s * 0.34f, -s * 0.1f), c + Vec2(-s * 0.18f, -s * 0.1f),
                                            c + Vec2(0, -s * 0.3f), c + Vec2(0, s * 0.3f),
                                            c + Vec2(-s * 0.18f, s * 0.1f), c + Vec2(-s * 0.34f, s * 0.1f)});
                    return spk;
                },
                white);
            if (icon == Icon::SoundOn) {
                withShadow(
                    [=](Vec2 p) {
                        float waves = Union(Ring(Circle(p, c, s * 0.18f), s * 0.05f),
                                            Ring(Circle(p, c, s * 0.32f), s * 0.05f));
                        // The box covers everything left of the centre, so only the right halves
                        // of the rings remain, starting where the speaker's cone ends.
                        return Cut(waves, RoundBox(p, c - Vec2(s * 0.3f, 0), Vec2(s * 0.3f, s), 0));
                    },
                    white);
            } else {
                withShadow(
                    [=](Vec2 p) {
                        return Union(Segment(p, c + Vec2(s * 0.1f, -s * 0.14f),
                                             c + Vec2(s * 0.38f, s * 0.14f), s * 0.05f),
                                     Segment(p, c + Vec2(s * 0.1f, s * 0.14f),
                                             c + Vec2(s * 0.38f, -s * 0.14f), s * 0.05f));
                    },
                    red);
            }
            break;
        case Icon::Count:
            break;
    }
    return Paint(n, n, L, IconName(icon));
}

// The border is a full box with the inset fill painted over it, so a translucent fill lets the
// border colour through. The joystick base, fill alpha 0.35 over border alpha 0.5, ends at 0.35 +
// 0.5 * 0.65 = 0.675 inside.
std::shared_ptr<pe::Texture> MakePanel(int w, int h, float radius, Color fill, Color border, float borderPx) {
    const Vec2 c(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
    // The half-pixel inset puts the box's edge on the centres of the outermost pixels, giving them
    // half coverage and a soft rim.
    const Vec2 half = c - Vec2(0.5f);
    std::vector<Layer> L{
        {[=](Vec2 p) { return RoundBox(p, c, half, radius); }, border},
        {[=](Vec2 p) { return RoundBox(p, c, half - Vec2(borderPx), std::max(0.0f, radius - borderPx)); },
         fill}};
    return Paint(w, h, L, "panel");
}

// Paints a white rounded mask first, then recolours it row by row. Only red, green and blue are
// overwritten, so alpha keeps the mask's corners.
std::shared_ptr<pe::Texture> MakeBar(int w, int h, Color top, Color bottom, float radius) {
    const Vec2 c(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f);
    auto t = Paint(w, h, {{[=](Vec2 p) { return RoundBox(p, c, c - Vec2(0.5f), radius); }, Color(1)}}, "bar");
    auto& px = t->EditPixels();
    for (int y = 0; y < h; ++y) {
        // The last row lands exactly on `bottom` (47 / 47 for a height of 48); the max avoids
        // dividing by zero when the bar is one pixel high.
        Color g = pe::LerpColor(top, bottom, static_cast<float>(y) / std::max(1, h - 1));
        for (int x = 0; x < w; ++x) {
            uint8_t* d = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(pe::Clamp01(g[i]) * 255 + 0.5f);
        }
    }
    return t;
}

// The order must match the size table in RegisterArtResources, and each name needs its branch in
// MakePanelSprite.
std::vector<std::string> PanelSpriteNames() {
    return {"Panel",      "Button", "ButtonPressed", "SliderBack",
            "SliderFill", "Knob",   "JoystickBase",  "JoystickKnob"};
}

namespace {

// The dimensions here must agree with the size table in RegisterArtResources, which sets the
// sprite sizes separately. A name without a branch of its own gets the joystick knob.
std::shared_ptr<pe::Texture> MakePanelSprite(const std::string& name) {
    if (name == "Panel")
        return MakePanel(128, 128, 18, Color(0.08f, 0.09f, 0.08f, 0.82f), Color(0.8f, 0.7f, 0.45f, 0.9f), 3);
    if (name == "Button")
        return MakeBar(128, 48, Color(0.55f, 0.42f, 0.2f, 1), Color(0.36f, 0.26f, 0.12f, 1), 10);
    // The gradient is reversed, darker at the top, so the button looks pushed in.
    if (name == "ButtonPressed")
        return MakeBar(128, 48, Color(0.36f, 0.26f, 0.12f, 1), Color(0.5f, 0.38f, 0.18f, 1), 10);
    if (name == "SliderBack")
        return MakeBar(128, 16, Color(0.15f, 0.15f, 0.15f, 0.9f), Color(0.25f, 0.25f, 0.25f, 0.9f), 7);
    if (name == "SliderFill")
        return MakeBar(128, 16, Color(0.95f, 0.75f, 0.3f, 1), Color(0.75f, 0.5f, 0.15f, 1), 7);
    // A corner radius of half the side rounds the square into a disc, as for both joystick
    // sprites.
    if (name == "Knob")
        return MakePanel(48, 48, 24, Color(0.95f, 0.93f, 0.88f, 1), Color(0.3f, 0.3f, 0.3f, 1), 3);
    if (name == "JoystickBase")
        return MakePanel(160, 160, 80, Color(0.1f, 0.1f, 0.1f, 0.35f), Color(1, 1, 1, 0.5f), 4);
    return MakePanel(80, 80, 40, Color(1, 1, 1, 0.6f), Color(1, 1, 1, 0.85f), 3);  // JoystickKnob
}

}  // namespace

// The sprite is given the texture's path, not the texture, so both entries must use the same
// string. `width` and `height` are not checked against what `make` draws; the caller keeps them
// equal.
void RegisterUISprite(pe::Resources& resources, const std::string& name,
                      std::function<std::shared_ptr<pe::Texture>()> make, int width, int height) {
    const std::string texturePath = "Textures/UI/" + name;
    resources.Register<pe::Texture>(texturePath, std::move(make));
    resources.Register<pe::Sprite>("Sprites/UI/" + name, [name, texturePath, width, height] {
        auto s = std::make_shared<pe::Sprite>();
        s->name = name;
        s->texture = texturePath;
        s->size = Vec2(static_cast<float>(width), static_cast<float>(height));
        return s;
    });
}

void RegisterArtResources(pe::Resources& resources) {
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
        auto icon = static_cast<Icon>(i);
        RegisterUISprite(
            resources, IconName(icon), [icon] { return MakeIcon(icon, 64); }, 64, 64);
    }
    // Paired by index with PanelSpriteNames: entry 1, 128 by 48, belongs to "Button". A new panel
    // name needs a size at the same position.
    const std::pair<int, int> sizes[] = {{128, 128}, {128, 48}, {128, 48},  {128, 16},
                                         {128, 16},  {48, 48},  {160, 160}, {80, 80}};
    auto names = PanelSpriteNames();
    // Each closure takes its own copy of the name, because `names` is gone once this function
    // returns.
    for (std::size_t i = 0; i < names.size(); ++i)
        RegisterUISprite(
            resources, names[i], [n = names[i]] { return MakePanelSprite(n); }, sizes[i].first,
            sizes[i].second);
}

}  // namespace art
