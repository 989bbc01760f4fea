/*
 * Fills the table of OpenGL pointers in list order, stopping at the first function the loader
 * cannot supply.
 */
#include "engine/render/gl_api.h"

namespace pe::gl {

const char* Load(Api& api, ProcLoader loader) {
#define PE_GL_LOAD(name, type)                             \
    api.name = reinterpret_cast<type>(loader("gl" #name)); \
    if (!api.name) return "gl" #name;
    PE_GL_FUNCTIONS(PE_GL_LOAD)
#undef PE_GL_LOAD
    return nullptr;
}

}  // namespace pe::gl
