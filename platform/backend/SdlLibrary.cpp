#include "platform/backend/SdlLibrary.h"

#include <SDL_syswm.h>

#include <type_traits>

#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"

static_assert(std::is_same_v<decltype(SdlFunctions::SDL_GetWindowWMInfo), decltype(&::SDL_GetWindowWMInfo)>);

#ifdef _WIN32

namespace {

// SDL2.dll is linked: the table holds its functions.
struct LinkedSdl : SdlFunctions {
    LinkedSdl()
    {
#define KWZ_SDL_LINKED(name) name = &::name;
        KWZ_SDL_FUNCTIONS(KWZ_SDL_LINKED)
#undef KWZ_SDL_LINKED
        SDL_GetWindowWMInfo = &::SDL_GetWindowWMInfo;
    }
};

} // namespace

const SdlFunctions* LoadedSdl(std::string&)
{
    static const LinkedSdl sdl;
    return &sdl;
}

#else

#include "platform/sys/SharedLibrary.h"

namespace {

struct LoadedTable : SdlFunctions {
    SharedLibrary library;
    std::string problem;  // why it could not be loaded; empty once it is

    LoadedTable()
    {
        library.OpenTable("libSDL2-2.0.so.0", problem, [this](std::string& missing) {
#define KWZ_SDL_BIND(name) library.Bind(name, #name, missing);
            KWZ_SDL_FUNCTIONS(KWZ_SDL_BIND)
#undef KWZ_SDL_BIND
            library.Bind(SDL_GetWindowWMInfo, "SDL_GetWindowWMInfo", missing);
        });
    }
};

} // namespace

const SdlFunctions* LoadedSdl(std::string& problem)
{
    // Never unloaded: SDL's threads and the libraries it loads clean up after themselves at
    // the program's exit.
    static const LoadedTable* sdl = new LoadedTable;
    problem = sdl->problem;
    return problem.empty() ? sdl : nullptr;
}

#endif

const SdlFunctions& Sdl()
{
    std::string problem;
    const SdlFunctions* sdl = LoadedSdl(problem);
    if (!sdl)
        throw Exception(Utf8ToAnsi(problem));
    return *sdl;
}
