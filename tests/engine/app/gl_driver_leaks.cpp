#include "tests/engine/app/gl_driver_leaks.h"
