#pragma once

#include <windows.h>

// How the practice driver talks to the arena window: it finds the window by its class, asks it to
// take the focus (as a user clicks into the game) and to finish, and waits for the script's end.
inline constexpr const char* kArenaClass = "SkarnelPracticeArena";
inline constexpr const char* kScriptDoneEvent = "SkarnelPracticeScriptDone";
inline constexpr UINT kTakeFocus = WM_APP + 1;
inline constexpr UINT kFinish = WM_APP + 2;
