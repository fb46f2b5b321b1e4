// The yardstick of an idle window: a plain SDL program that opens one window, shows one frame
// and then only waits for the display's events ("wait"), or shows a new frame of the whole
// window once a second ("tick"), until its window is closed or it gets SIGTERM. It draws with
// the same renderer and texture kind as the host's windows, so that bench/goals.py compares
// like with like.
//
//   idle_sdl wait|tick WIDTHxHEIGHT      a window of that size
//   idle_sdl wait|tick full              a borderless full-screen window of the display

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "wait") != 0 && std::strcmp(argv[1], "tick") != 0)) {
        std::fprintf(stderr, "usage: idle_sdl wait|tick WIDTHxHEIGHT|full\n");
        return 2;
    }
    const bool tick = std::strcmp(argv[1], "tick") == 0;
    const bool full = std::strcmp(argv[2], "full") == 0;
    int width = 0, height = 0;
    if (!full && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "idle_sdl: not a size: %s\n", argv[2]);
        return 2;
    }
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "idle_sdl: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = 0;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (full) {
        SDL_Rect bounds;
        SDL_GetDisplayBounds(0, &bounds);
        x = bounds.x, y = bounds.y, width = bounds.w, height = bounds.h;
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("idle_sdl", x, y, width, height, flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_STREAMING, width, height)
                                    : nullptr;
    if (!texture) {
        std::fprintf(stderr, "idle_sdl: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xFFF0F0F0u);
    Uint32 frames = 0;
    auto show = [&] {
        // A frame that differs from the one before, as a painted frame would.
        pixels[frames % pixels.size()] ^= 0x00FFFFFFu;
        ++frames;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    show();
    Uint32 next = SDL_GetTicks() + 1000;
    for (;;) {
        SDL_Event e;
        bool got;
        if (tick) {
            Uint32 now = SDL_GetTicks();
            got = SDL_WaitEventTimeout(&e, SDL_TICKS_PASSED(now, next) ? 0 : static_cast<int>(next - now)) != 0;
            if (SDL_TICKS_PASSED(SDL_GetTicks(), next)) {
                show();
                next += 1000;
            }
        } else {
            got = SDL_WaitEvent(&e) != 0;
        }
        if (!got)
            continue;
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
