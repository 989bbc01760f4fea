/*
 * Holds the GLSL sources and turns them into linked programs. The sources carry no #version line;
 * Build puts one in front together with the caller's defines, then compiles both stages and links
 * them. One lit vertex source serves the skinned, shadowed and depth-only programs through those
 * defines. A fragment source's inputs must match the outputs of the vertex source it is paired
 * with, under the same defines. Errors are logged and come back as a program id of 0.
 */
#include "engine/render/gl_shaders.h"

#include <vector>

#include "engine/core/log.h"

namespace pe::gl {

// Lit surfaces: vertex colour x material colour x texture, lit by the sun and a sky/ground ambient, in
// exponential-squared fog. Light and fog are worked out per vertex: the faceted low-poly look loses
// nothing by it, and a software rasteriser spends its time per pixel. Skinned meshes take their matrix from
// the bone palette instead of one model matrix. With DEPTH_ONLY it only places the vertex (the shadow
// map's pass).
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#ifdef SKINNED
layout(location = 4) in uint aBone;
uniform mat4 uBones[48];
#else
uniform mat4 uModel;
#endif
uniform mat4 uViewProjection;
#ifndef DEPTH_ONLY
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // rgb colour, a density
uniform float uUnlit;
uniform float uTwoSided;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world space to the shadow map's: xy 0..1 across it, z its depth 0..1
uniform float uShadowNormalOffset;
out vec3 vShadow;
out vec3 vSun;
#endif
out vec4 vColor;
out vec3 vLight;
out vec2 vUv;
out float vVisibility;
#endif
void main() {
#ifdef SKINNED
    mat4 model = uBones[aBone];
#else
    mat4 model = uModel;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
#ifndef DEPTH_ONLY
    vec3 n = normalize(mat3(model) * aNormal);
    vec3 toEye = uCameraPosition - world.xyz;
    // Leaves and blades are lit on the side the eye sees.
    if (uTwoSided > 0.5 && dot(n, toEye) < 0.0) n = -n;
    // A little wrap keeps the shadowed sides of low-poly shapes readable.
    float sun = max((dot(n, uToSun) + 0.15) / 1.15, 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#ifdef SHADOWS
    // The sun's share is kept apart, for the pixel to darken where the shadow map says it is hidden.
    vLight = mix(ambient, vec3(1.0), uUnlit);
    vSun = uSunColor * sun * (1.0 - uUnlit);
    // Looked up a little off the surface, so that it does not shadow itself.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
#else
    vLight = mix(ambient + uSunColor * sun, vec3(1.0), uUnlit);
#endif
    float d = length(toEye) * uFog.a;
    vVisibility = exp(-d * d);
    vColor = aColor;
    vUv = aUv;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Blends the lit colour towards the fog colour by the vertex stage's visibility. In the shadowed
// variant the sun's light arrives separately in vSun and is scaled by Sunlit. Near the map's edge
// the shadow weakens: vShadow.x = 0.95 gives e.x = 0.9 and a fade of 0.5, so a fully hidden pixel
// still gets half the sun.
const char* const kLitFragment = R"(
in vec4 vColor;
in vec3 vLight;
in vec2 vUv;
in float vVisibility;
uniform sampler2D uTexture;
uniform float uTextured;  // 0: the material has no texture (white), and no lookup is paid for
uniform vec4 uColor;
uniform vec4 uFog;
#ifdef SHADOWS
in vec3 vShadow;
in vec3 vSun;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowFilter;  // x: a texel's width in the map, y: 1 for four taps
// 1 where the sun reaches the pixel, 0 where a caster hides it. Each tap compares four texels and blends
// them; the soft form takes four taps around the point.
float Sunlit() {
    // Fade out towards the map's edges, so its end never shows as a line on the ground; past them, and
    // where the sun does not reach anyway, no lookup is paid for.
    vec2 e = abs(vShadow.xy * 2.0 - 1.0);
    float fade = smoothstep(0.8, 1.0, max(max(e.x, e.y), vShadow.z));
    if (fade >= 1.0 || dot(vSun, vSun) < 1e-6) return 1.0;
    float lit;
    if (uShadowFilter.y > 0.5) {
        float o = uShadowFilter.x * 0.75;
        lit = 0.25 * (texture(uShadowMap, vShadow + vec3(-o, -o, 0.0)) +
                      texture(uShadowMap, vShadow + vec3(o, -o, 0.0)) +
                      texture(uShadowMap, vShadow + vec3(-o, o, 0.0)) +
                      texture(uShadowMap, vShadow + vec3(o, o, 0.0)));
    } else {
        lit = texture(uShadowMap, vShadow);
    }
    return mix(lit, 1.0, fade);
}
#endif
out vec4 fragColor;
void main() {
    vec4 base = vColor * uColor;
    // A uniform's branch: the same way for every pixel of a draw, so the lookup's derivatives stay sound.
    if (uTextured > 0.5) base *= texture(uTexture, vUv);
#ifdef SHADOWS
    vec3 light = vLight + vSun * Sunlit();
#else
    vec3 light = vLight;
#endif
    fragColor = vec4(mix(uFog.rgb, base.rgb * light, vVisibility), base.a);
}
)";

// The sun's shadow map: only depth (with kLitVertex and DEPTH_ONLY), of everything that casts, seen from the
// sun.
const char* const kDepthFragment = R"(
void main() {}
)";

// The sky: one triangle over the screen at the far plane, drawn after the opaque geometry so only the
// pixels nothing covers pay for it; each pixel is coloured by the direction it looks in.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Above the horizon the square root brings the top colour in quickly: h = 0.25 is already half
// way. Below it the ground colour is complete at h = -0.25. uSunDisc is compared with the cosine
// of the angle to the sun, so a larger value gives a smaller disc; step keeps the s^4 glow off the
// opposite side. Fog reaches full strength at the horizon from a density of 1/60 and fades to
// nothing straight up or down.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uSunDisc;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    float h = dir.y;
    vec3 rgb = h >= 0.0 ? mix(uHorizon, uTop, sqrt(h)) : mix(uHorizon, uGround, min(-h * 4.0, 1.0));
    float s = dot(dir, uToSun);
    rgb += uSunColor * (smoothstep(uSunDisc - 0.0004, uSunDisc, s) + s * s * s * s * 0.08 * step(0.0, s));
    // Thick fog hides the horizon line too.
    rgb = mix(rgb, uFog.rgb, clamp(uFog.a * 60.0, 0.0, 1.0) * (1.0 - abs(h)));
    fragColor = vec4(rgb, 1.0);
}
)";

// Screen-space and billboard quads: the interface (pixels, y down) and particles (world space).
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vUv = aUv;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fog changes the colour and leaves alpha alone, so a distant particle takes on the fog colour but
// keeps its opacity. With uFog.a = 0 the exponent is 0 and the colour passes through unchanged.
const char* const kSpriteFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    float d = length(vWorld - uCameraPosition) * uFog.a;
    c.rgb = mix(uFog.rgb, c.rgb, exp(-d * d));
    fragColor = c;
}
)";

namespace {

// Compiles one stage. Returns a shader the caller must delete, or 0 after logging the driver's
// message.
GLuint Compile(const Api& api, GLenum stage, const std::string& source, const char* what) {
    GLuint s = api.CreateShader(stage);
    const char* text = source.c_str();
    // A null length array tells GL that the text ends at its terminating zero, which c_str()
    // supplies.
    api.ShaderSource(s, 1, &text, nullptr);
    api.CompileShader(s);
    GLint ok = 0;
    api.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        api.GetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The driver may report a length of 0. One zeroed byte is kept even then, so log.data() is
        // a valid empty string for the message below.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        api.GetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error(Fmt("renderer: the {} {} shader does not compile: {}", what,
                       stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data()));
        api.DeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// Returns a program whose id is 0 when a stage fails to compile or the link fails, so callers must
// test id before using it. The defines must each end in a newline, as the shader text follows
// directly.
Program Build(const Api& api, bool gles, const std::string& defines, const char* vertex, const char* fragment,
              const char* what) {
    // GLSL requires #version ahead of everything but comments and white space, so the defines come
    // after it. ES has no default float precision in fragment shaders, hence the precision lines.
    const std::string prefix =
        std::string(gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                         : "#version 330 core\n") +
        defines;
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    GLuint vs = Compile(api, GL_VERTEX_SHADER, prefix + vertex, what);
    GLuint fs = Compile(api, GL_FRAGMENT_SHADER, prefix + fragment, what);
    Program p;
    if (vs && fs) {
        p.id = api.CreateProgram();
        api.AttachShader(p.id, vs);
        api.AttachShader(p.id, fs);
        api.LinkProgram(p.id);
        GLint ok = 0;
        api.GetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            // A longer message is cut to fit; GL terminates it with a zero within the given size.
            char log[1024] = {};
            api.GetProgramInfoLog(p.id, sizeof log, nullptr, log);
            Log::Error(Fmt("renderer: the {} shaders do not link: {}", what, log));
            api.DeleteProgram(p.id);
            p.id = 0;
        }
    }
    // The shaders are no longer needed after linking. Deleting one that is still attached only
    // marks it, and GL frees it along with the program. This also cleans up the surviving stage
    // when the other did not compile.
    if (vs) api.DeleteShader(vs);
    if (fs) api.DeleteShader(fs);
    return p;
}

}  // namespace pe::gl
