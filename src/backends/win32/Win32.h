#pragma once
// The Windows headers as the back end uses them. Only the back end's own files include this;
// the headers it shares with the rest of the program pull in no <windows.h>.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
