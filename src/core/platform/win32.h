// <windows.h> without its min and max macros and its rarely used parts, for the few places
// that call the Windows API directly (file identity and durable renames of the settings, the
// executable's path, the command line as UTF-8). Includes nothing elsewhere.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
