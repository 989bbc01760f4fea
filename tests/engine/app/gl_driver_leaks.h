#pragma once
// Include in exactly one file of a test program that opens GL windows. The GL driver and SDL keep a few
// allocations until the process ends; the leak checker would call them leaks. This names them as the
// driver's, and keeps the driver mapped until exit so that its frames can be named at all (SDL unloads it
// with the last window). Leaks with a frame of our own still fail the run.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libglapi\n"
           "leak:libX11\n";
}

namespace {

const bool kDriverPinned = [] {
    for (const char* lib :
         {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    return true;
}();

}  // namespace
