#pragma once
// The SDL2 functions the window backend, the sound device and the microphone call, as one table.
// On Linux the library is loaded when a window, the sound device or the microphone first
// starts, not with the program: libSDL2 brings some fifty libraries (sound servers, Wayland, X,
// D-Bus) whose loading every start would pay for, a headless run too, which never opens any of
// them. On Windows the table holds the linked functions themselves.
//
// Calls go through the table (`Sdl().SDL_CreateWindow(...)`); SDL's macros (SDL_VERSION,
// SDL_TICKS_PASSED, SDL_BUTTON_LMASK ...) stay macros.

#include <SDL.h>

#include <string>

struct SDL_SysWMinfo;

#define KWZ_SDL_FUNCTIONS(X) \
    X(SDL_AudioStreamAvailable) \
    X(SDL_AudioStreamFlush) \
    X(SDL_AudioStreamGet) \
    X(SDL_AudioStreamPut) \
    X(SDL_ClearQueuedAudio) \
    X(SDL_CloseAudioDevice) \
    X(SDL_CreateRenderer) \
    X(SDL_CreateSystemCursor) \
    X(SDL_CreateTexture) \
    X(SDL_CreateWindow) \
    X(SDL_Delay) \
    X(SDL_DestroyRenderer) \
    X(SDL_DestroyTexture) \
    X(SDL_DestroyWindow) \
    X(SDL_FreeAudioStream) \
    X(SDL_FreeCursor) \
    X(SDL_GetAudioDeviceStatus) \
    X(SDL_GetCurrentVideoDriver) \
    X(SDL_GetDisplayBounds) \
    X(SDL_GetDisplayDPI) \
    X(SDL_GetDisplayUsableBounds) \
    X(SDL_GetError) \
    X(SDL_GetModState) \
    X(SDL_GetMouseState) \
    X(SDL_GetNumVideoDisplays) \
    X(SDL_GetQueuedAudioSize) \
    X(SDL_GetRendererOutputSize) \
    X(SDL_GetTicks) \
    X(SDL_GetTicks64) \
    X(SDL_GetWindowBordersSize) \
    X(SDL_GetWindowDisplayIndex) \
    X(SDL_GetWindowID) \
    X(SDL_GetWindowPosition) \
    X(SDL_GetWindowSize) \
    X(SDL_HasEvents) \
    X(SDL_InitSubSystem) \
    X(SDL_NewAudioStream) \
    X(SDL_OpenAudioDevice) \
    X(SDL_PauseAudioDevice) \
    X(SDL_PollEvent) \
    X(SDL_PumpEvents) \
    X(SDL_QueueAudio) \
    X(SDL_QuitSubSystem) \
    X(SDL_RaiseWindow) \
    X(SDL_RenderClear) \
    X(SDL_RenderCopy) \
    X(SDL_RenderPresent) \
    X(SDL_RenderReadPixels) \
    X(SDL_SetCursor) \
    X(SDL_SetHint) \
    X(SDL_SetMainReady) \
    X(SDL_SetRenderDrawColor) \
    X(SDL_SetTextureBlendMode) \
    X(SDL_SetWindowInputFocus) \
    X(SDL_SetWindowModalFor) \
    X(SDL_SetWindowPosition) \
    X(SDL_SetWindowSize) \
    X(SDL_SetWindowTitle) \
    X(SDL_ShowCursor) \
    X(SDL_ShowWindow) \
    X(SDL_StartTextInput) \
    X(SDL_StopTextInput) \
    X(SDL_UpdateTexture) \
    X(SDL_WaitEventTimeout)

struct SdlFunctions {
#define KWZ_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    KWZ_SDL_FUNCTIONS(KWZ_SDL_MEMBER)
#undef KWZ_SDL_MEMBER
    // Declared in SDL_syswm.h, which brings the window system's own headers (Xlib's None and
    // Window macros, windows.h's min and max) to whoever includes it: spelled out here, and
    // checked against SDL's declaration where the table is filled.
    SDL_bool(SDLCALL* SDL_GetWindowWMInfo)(SDL_Window* window, SDL_SysWMinfo* info) = nullptr;
};

// The table, the library loaded at the first call. Raises Exception ("cannot load
// libSDL2-2.0.so.0: <why>", "libSDL2-2.0.so.0 has no <function>") when it cannot be loaded, at
// that call and every later one; the library is never unloaded.
const SdlFunctions& Sdl();

// The same without raising: null with the reason when the library cannot be loaded.
const SdlFunctions* LoadedSdl(std::string& problem);
