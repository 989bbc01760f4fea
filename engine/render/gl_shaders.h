#pragma once
// The renderer's shader programs, written once and compiled as GLSL 330 core or GLSL ES 300.
#include <string>

#include "engine/render/gl_api.h"

namespace pe::gl {

enum Attribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kBone = 4 };

struct Program {
    GLuint id = 0;
    GLint Uniform(const Api& api, const char* name) const { return api.GetUniformLocation(id, name); }
};

// The source bodies (without the version line).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

// Compiles and links a program, with `defines` ("#define SKINNED\n") after the version line. Returns a
// program with id 0 and logs the compiler's message on failure.
Program Build(const Api& api, bool gles, const std::string& defines, const char* vertex, const char* fragment,
              const char* what);

}  // namespace pe::gl
