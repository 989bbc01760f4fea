/*
 * Turns a handful of settings into a grid of heights, and that grid into coloured mesh pieces
 * under one scene object. The constructor fills the grid once from seeded noise; the later steps
 * just read it, so equal settings give equal ground. Mesh building takes heights straight from the
 * grid, normals from differences between interpolated heights, and colours from height and normal
 * together. Positions are relative to the terrain's corner, with its centre at half the size along
 * X and Z.
 */
#include "content/art/terrain.h"

#include "content/art/palette.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using pe::Color;
using pe::Vec3;

namespace {

// The casts to unsigned make negative coordinates and overflowing products wrap in a defined way,
// so a lattice point hashes alike on each call.
uint32_t Hash(int x, int z, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(z) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Keeps the low 16 bits, so the result is one of 65536 steps from 0 to 1, both ends included.
float Lattice(int x, int z, uint32_t seed) {
    return static_cast<float>(Hash(x, z, seed) & 0xFFFF) / 65535.0f;
}

}  // namespace

float ValueNoise(float x, float z, uint32_t seed) {
    // Floor, not a plain cast, keeps the fraction in 0..1 left of zero: x = -0.25 lies in cell -1
    // at 0.75, where a cast would give cell 0 and -0.25.
    const int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(x0), fz = z - static_cast<float>(z0);
    // Smootherstep keeps the slope continuous across lattice cells, so normals do not crease.
    auto s = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    fx = s(fx);
    fz = s(fz);
    float a = Lattice(x0, z0, seed), b = Lattice(x0 + 1, z0, seed);
    float c = Lattice(x0, z0 + 1, seed), d = Lattice(x0 + 1, z0 + 1, seed);
    return pe::Lerp(pe::Lerp(a, b, fx), pe::Lerp(c, d, fx), fz);
}

// Dividing by the summed amplitudes keeps the result in 0..1 for whatever number of octaves; five
// of them sum to 0.96875. At least one octave is required, since the divisor starts at zero.
float Fbm(float x, float z, uint32_t seed, int octaves) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // A different seed per octave keeps the layers from being scaled copies of one pattern.
        sum += ValueNoise(x, z, seed + static_cast<uint32_t>(i) * 101u) * amplitude;
        total += amplitude;
        // A factor slightly off 2 stops the octaves' lattice points from lining up at regular
        // intervals.
        x *= 2.03f;
        z *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

Terrain::Terrain(const TerrainSettings& s) : settings_(s) {
    // Samples are one more than cells: 256 m at 2 m gives 128 cells and 129 samples. The minimum
    // of two leaves one cell and keeps the division by n - 1 valid.
    const int n = std::max(2, static_cast<int>(std::round(s.sizeMetres / s.cellMetres)) + 1);
    field_.samplesX = field_.samplesZ = n;
    // The spacing is worked out again from the rounded count so the grid spans the full size: 10 m
    // at 3 m becomes three cells of 3.33 m.
    field_.cellSizeX = field_.cellSizeZ = s.sizeMetres / static_cast<float>(n - 1);
    field_.heights.resize(static_cast<std::size_t>(n) * n);
    const float centre = s.sizeMetres * 0.5f;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            float wx = static_cast<float>(x) * field_.cellSizeX,
                  wz = static_cast<float>(z) * field_.cellSizeZ;
            float h = Fbm(wx / s.featureMetres, wz / s.featureMetres, s.seed, 5);
            // Ridges pushed up, valleys widened: hills read better than bumps.
            h = h * h * (3 - 2 * h);
            // With h in 0..1 the hills run from -0.35 to 0.65 of the relief, so 18 m gives -6.3 m
            // to 11.7 m. ColorAt relies on the same 0.35.
            float height = (h - 0.35f) * s.heightMetres;
            if (s.flatRadiusMetres > 0) {
                float d = glm::length(pe::Vec2(wx - centre, wz - centre));
                // Level up to the radius, full hills at about twice it. With a radius of 20 m, a
                // point 30 m out has blend 0.5, squared to 0.25, so the clearing's rim starts
                // gently.
                float blend = pe::Clamp01((d - s.flatRadiusMetres) / (s.flatRadiusMetres + 1e-3f));
                height = pe::Lerp(s.clearingHeightMetres, height, blend * blend);
            }
            // The wall is added after the levelling, so a wide clearing does not flatten the
            // canyon's sides.
            field_.At(x, z) = height + CanyonWall(wx, wz);
        }
}

float Terrain::CanyonWall(float x, float z) const {
    const TerrainSettings& s = settings_;
    if (s.canyonWallMetres <= 0) return 0;
    const float half = s.sizeMetres * 0.5f;
    // The canyon winds gently along +Z; its walls stand where the ground is far enough from the axis.
    const float axis = half + std::sin(z / s.sizeMetres * 2 * pe::kPi) * s.sizeMetres * 0.05f;
    // Zero on the axis, 1 at half the terrain's size from it. With a floor share of 0.8 and 256 m,
    // the wall starts 102.4 m out and is full at 122.9 m.
    const float across = std::abs(x - axis) / half;
    const float rise = pe::Clamp01((across - s.canyonFloorShare) / 0.16f);
    float wall = rise * rise * (3 - 2 * rise) * s.canyonWallMetres;
    if (s.terraceMetres > 0) {
        // Flat ledges with steep risers between them, as layered rock weathers.
        const float steps = wall / s.terraceMetres, base = std::floor(steps), part = steps - base;
        // The lower 55% of a terrace step stays flat and the rest climbs. With 4 m terraces a 7 m
        // wall is step 1.75: riser 0.44 smooths to 0.42, giving about 5.7 m. The riser reaches 1
        // where the next ledge begins, so the levels join.
        const float riser = pe::Clamp01((part - 0.55f) / 0.45f);
        wall = (base + riser * riser * (3 - 2 * riser)) * s.terraceMetres;
    }
    // A little noise along the rim, so the cliffs do not run dead straight.
    return wall * (0.85f + 0.3f * ValueNoise(x / 23.0f, z / 23.0f, s.seed + 11u));
}

float Terrain::HeightAt(float x, float z) const {
    const auto& f = field_;
    float gx = std::clamp(x / f.cellSizeX, 0.0f, static_cast<float>(f.samplesX - 1));
    float gz = std::clamp(z / f.cellSizeZ, 0.0f, static_cast<float>(f.samplesZ - 1));
    // On the far edge gx equals the last sample, so the cell is held one back and the fraction
    // becomes 1; otherwise the x0 + 1 and z0 + 1 reads would leave the grid.
    int x0 = std::min(static_cast<int>(gx), f.samplesX - 2),
        z0 = std::min(static_cast<int>(gz), f.samplesZ - 2);
    float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
    float h00 = f.At(x0, z0), h10 = f.At(x0 + 1, z0), h01 = f.At(x0, z0 + 1), h11 = f.At(x0 + 1, z0 + 1);
    // Split along the (x, z)-(x+1, z+1) diagonal, as the collider does.
    if (fx >= fz) return h00 + (h10 - h00) * fx + (h11 - h10) * fz;
    // Where fx equals fz both formulas give h00 + (h11 - h00) * fx, so the surface has no step
    // along the diagonal.
    return h00 + (h11 - h01) * fx + (h01 - h00) * fz;
}

// Central differences across one cell either way. One spacing serves both axes because the
// constructor sets them equal. Sampling the whole field, not a chunk's triangles, gives
// neighbouring chunks the same normals on their shared border.
Vec3 Terrain::NormalAt(float x, float z) const {
    const float e = field_.cellSizeX;
    float dx = HeightAt(x + e, z) - HeightAt(x - e, z);
    float dz = HeightAt(x, z + e) - HeightAt(x, z - e);
    return glm::normalize(Vec3(-dx, 2 * e, -dz));
}

Color Terrain::ColorAt(float x, float z, float height, const Vec3& normal) const {
    const GroundColors& k = settings_.colors;
    const float slope = 1 - normal.y;  // 0 flat
    // Maps the hills' range from the constructor onto 0..1; canyon walls above it clamp to 1.
    const float t = pe::Clamp01((height + settings_.heightMetres * 0.35f) / settings_.heightMetres);
    // Patches of lighter and darker grass break up the even colour.
    float patch = ValueNoise(x / 11.0f, z / 11.0f, settings_.seed + 7u);
    Color grass = pe::LerpColor(k.grassDark, k.grassLight, patch);
    Color ground = pe::LerpColor(grass, k.grassDry, t * t);
    if (height < settings_.waterLevel + 0.3f) ground = k.shore;
    // Cliff faces show bands of rock a metre or two thick.
    const float band = 0.5f + 0.5f * std::sin(height * 1.7f + ValueNoise(x / 9.0f, z / 9.0f, settings_.seed));
    Color rock = pe::LerpColor(k.rock, k.strata, band);
    // Dirt starts at a slope of about 26 degrees and covers fully near 39; rock then takes over
    // from about 44 to 56. Both are laid over the shore colour too, so steep banks still show
    // them.
    Color c = pe::LerpColor(ground, k.dirt, pe::Clamp01((slope - 0.10f) * 8));
    return pe::LerpColor(c, rock, pe::Clamp01((slope - 0.28f) * 6));
}

std::vector<std::shared_ptr<pe::Mesh>> Terrain::BuildMeshes(int chunks) const {
    std::vector<std::shared_ptr<pe::Mesh>> out;
    const auto& f = field_;
    const int cells = f.samplesX - 1;
    // At most one chunk per cell along a side, so no chunk comes out empty.
    chunks = std::clamp(chunks, 1, cells);
    for (int cz = 0; cz < chunks; ++cz)
        for (int cx = 0; cx < chunks; ++cx) {
            // Multiplying before dividing spreads the remainder: 10 cells in 4 chunks split at 0,
            // 2, 5, 7 and 10. The end of one chunk is the start of the next, and both hold the
            // border vertices, which closes the seam.
            const int x0 = cells * cx / chunks, x1 = cells * (cx + 1) / chunks;
            const int z0 = cells * cz / chunks, z1 = cells * (cz + 1) / chunks;
            auto mesh = std::make_shared<pe::Mesh>();
            mesh->name = "terrain chunk";
            const int w = x1 - x0 + 1;
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    float wx = static_cast<float>(x) * f.cellSizeX, wz = static_cast<float>(z) * f.cellSizeZ;
                    float h = f.At(x, z);
                    Vec3 n = NormalAt(wx, wz);
                    pe::Vertex v;
                    v.position = Vec3(wx, h, wz);
                    v.normal = n;
                    v.color = pe::PackColor(ColorAt(wx, wz, h, n));
                    // Taken from terrain coordinates, so the texture runs on across chunk borders,
                    // repeating every 8 m if it wraps.
                    v.uv = pe::Vec2(wx, wz) / 8.0f;
                    mesh->vertices.push_back(v);
                }
            for (int z = 0; z < z1 - z0; ++z)
                for (int x = 0; x < x1 - x0; ++x) {
                    // Indices count within this chunk's own rows of w vertices, not within the
                    // whole grid.
                    auto i00 = static_cast<uint32_t>(z * w + x), i10 = i00 + 1;
                    auto i01 = i00 + static_cast<uint32_t>(w), i11 = i01 + 1;
                    // Upward faces with the cell split on its (x, z)-(x+1, z+1) diagonal.
                    mesh->indices.insert(mesh->indices.end(), {i00, i11, i10, i00, i01, i11});
                }
            mesh->Changed();
            out.push_back(std::move(mesh));
        }
    return out;
}

// The vertices are already in the terrain's local space, so the chunks get no offset of their own
// and the root's position moves them together.
pe::Object& SpawnTerrain(pe::Scene& scene, const Terrain& terrain, Vec3 origin, int layer) {
    pe::Object& root = scene.Create("Terrain");
    root.SetPosition(origin);
    root.layer = layer;
    int i = 0;
    for (auto& mesh : terrain.BuildMeshes()) {
        pe::Object& chunk = scene.Create("Chunk" + std::to_string(i++), &root);
        chunk.layer = layer;
        auto& r = chunk.AddComponent<pe::MeshRenderer>();
        r.mesh = mesh;
        r.material = palette::VertexColored();
        r.isStatic = true;
        r.castsShadows = false;  // the ground only receives
    }
    return root;
}

}  // namespace art
