/*
 * One macro list names the OpenGL entry points and the pointer type of each, and the table struct
 * is generated from it, so the two cannot drift apart. The branch on PE_GLES picks only the header
 * that supplies types and constants; the list itself is shared, so an entry must have its pointer
 * type declared in both headers to build on both. A table starts out with null pointers, is filled
 * once through a loader callback that turns a name into an address, and is then read by the
 * renderer as gl.Name(...). Loading has to succeed before the first such call.
 */
#pragma once
// The OpenGL functions the renderer uses, loaded at run time through the window's loader. Private to the
// gl_*.cpp files of this folder. The same table serves OpenGL 3.3 core and OpenGL ES 3.0 (PE_GLES).
#if defined(PE_GLES)
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace pe::gl {

// name, type of the pointer
#define PE_GL_FUNCTIONS(X)                                       \
    X(GetString, PFNGLGETSTRINGPROC)                             \
    X(GetIntegerv, PFNGLGETINTEGERVPROC)                         \
    X(GetError, PFNGLGETERRORPROC)                               \
    X(Viewport, PFNGLVIEWPORTPROC)                               \
    X(Scissor, PFNGLSCISSORPROC)                                 \
    X(Enable, PFNGLENABLEPROC)                                   \
    X(Disable, PFNGLDISABLEPROC)                                 \
    X(ClearColor, PFNGLCLEARCOLORPROC)                           \
    X(Clear, PFNGLCLEARPROC)                                     \
    X(DepthMask, PFNGLDEPTHMASKPROC)                             \
    X(DepthFunc, PFNGLDEPTHFUNCPROC)                             \
    X(BlendFunc, PFNGLBLENDFUNCPROC)                             \
    X(BlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)             \
    X(CullFace, PFNGLCULLFACEPROC)                               \
    X(FrontFace, PFNGLFRONTFACEPROC)                             \
    X(ColorMask, PFNGLCOLORMASKPROC)                             \
    X(ReadPixels, PFNGLREADPIXELSPROC)                           \
    X(PixelStorei, PFNGLPIXELSTOREIPROC)                         \
    X(Finish, PFNGLFINISHPROC)                                   \
    X(GenBuffers, PFNGLGENBUFFERSPROC)                           \
    X(DeleteBuffers, PFNGLDELETEBUFFERSPROC)                     \
    X(BindBuffer, PFNGLBINDBUFFERPROC)                           \
    X(BufferData, PFNGLBUFFERDATAPROC)                           \
    X(BufferSubData, PFNGLBUFFERSUBDATAPROC)                     \
    X(GenVertexArrays, PFNGLGENVERTEXARRAYSPROC)                 \
    X(DeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC)           \
    X(BindVertexArray, PFNGLBINDVERTEXARRAYPROC)                 \
    X(EnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(VertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)         \
    X(VertexAttribIPointer, PFNGLVERTEXATTRIBIPOINTERPROC)       \
    X(DrawElements, PFNGLDRAWELEMENTSPROC)                       \
    X(DrawArrays, PFNGLDRAWARRAYSPROC)                           \
    X(CreateShader, PFNGLCREATESHADERPROC)                       \
    X(ShaderSource, PFNGLSHADERSOURCEPROC)                       \
    X(CompileShader, PFNGLCOMPILESHADERPROC)                     \
    X(GetShaderiv, PFNGLGETSHADERIVPROC)                         \
    X(GetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC)               \
    X(DeleteShader, PFNGLDELETESHADERPROC)                       \
    X(CreateProgram, PFNGLCREATEPROGRAMPROC)                     \
    X(AttachShader, PFNGLATTACHSHADERPROC)                       \
    X(BindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC)           \
    X(LinkProgram, PFNGLLINKPROGRAMPROC)                         \
    X(GetProgramiv, PFNGLGETPROGRAMIVPROC)                       \
    X(GetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC)             \
    X(DeleteProgram, PFNGLDELETEPROGRAMPROC)                     \
    X(UseProgram, PFNGLUSEPROGRAMPROC)                           \
    X(GetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)           \
    X(Uniform1i, PFNGLUNIFORM1IPROC)                             \
    X(Uniform1f, PFNGLUNIFORM1FPROC)                             \
    X(Uniform2f, PFNGLUNIFORM2FPROC)                             \
    X(Uniform3f, PFNGLUNIFORM3FPROC)                             \
    X(Uniform4f, PFNGLUNIFORM4FPROC)                             \
    X(Uniform4fv, PFNGLUNIFORM4FVPROC)                           \
    X(UniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC)               \
    X(GenTextures, PFNGLGENTEXTURESPROC)                         \
    X(DeleteTextures, PFNGLDELETETEXTURESPROC)                   \
    X(BindTexture, PFNGLBINDTEXTUREPROC)                         \
    X(ActiveTexture, PFNGLACTIVETEXTUREPROC)                     \
    X(TexImage2D, PFNGLTEXIMAGE2DPROC)                           \
    X(TexParameteri, PFNGLTEXPARAMETERIPROC)                     \
    X(FenceSync, PFNGLFENCESYNCPROC)                             \
    X(ClientWaitSync, PFNGLCLIENTWAITSYNCPROC)                   \
    X(DeleteSync, PFNGLDELETESYNCPROC)                           \
    X(PolygonOffset, PFNGLPOLYGONOFFSETPROC)                     \
    X(GenFramebuffers, PFNGLGENFRAMEBUFFERSPROC)                 \
    X(DeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC)           \
    X(BindFramebuffer, PFNGLBINDFRAMEBUFFERPROC)                 \
    X(FramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC)       \
    X(FramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
    X(CheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC)   \
    X(GenRenderbuffers, PFNGLGENRENDERBUFFERSPROC)               \
    X(DeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)         \
    X(BindRenderbuffer, PFNGLBINDRENDERBUFFERPROC)               \
    X(RenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC)         \
    X(BlitFramebuffer, PFNGLBLITFRAMEBUFFERPROC)                 \
    X(DrawBuffers, PFNGLDRAWBUFFERSPROC)                         \
    X(ReadBuffer, PFNGLREADBUFFERPROC)                           \
    X(GenSamplers, PFNGLGENSAMPLERSPROC)                         \
    X(DeleteSamplers, PFNGLDELETESAMPLERSPROC)                   \
    X(BindSampler, PFNGLBINDSAMPLERPROC)                         \
    X(SamplerParameteri, PFNGLSAMPLERPARAMETERIPROC)

// One pointer per OpenGL function, named as in the list, without the usual gl prefix. It is a
// plain aggregate that owns nothing: copying it copies addresses, and destroying it releases no GL
// object. The calls made through it act on whichever context is current on the calling thread, so
// a filled table is of use only while a context is current there. Code that keeps a reference to a
// table, as GpuCache does, needs that table to outlive it.
struct Api {
// Turns one list entry into one member: X(Viewport, PFNGLVIEWPORTPROC) becomes "PFNGLVIEWPORTPROC
// Viewport = nullptr;". The semicolon belongs to this macro because the list puts no separator
// between its entries. The null initializer makes a function that has not been loaded
// recognisable, where an uninitialized pointer would hold an arbitrary address.
#define PE_GL_DECLARE(name, type) type name = nullptr;
    // Expands the whole list here, so members are declared in list order. The helper macro is
    // undefined right afterwards to keep it out of the including files, while PE_GL_FUNCTIONS
    // stays defined and can be expanded again with another helper to visit the same names. To add
    // a function, add one line to the list with its name and pointer type; each line but the last
    // must end in a backslash, or the macro stops short there.
    PE_GL_FUNCTIONS(PE_GL_DECLARE)
#undef PE_GL_DECLARE
};

using ProcLoader = void* (*)(const char* name);

// Fills `api` through `loader`; returns the name of the first missing function, or nullptr when all loaded.
const char* Load(Api& api, ProcLoader loader);

}  // namespace pe::gl
