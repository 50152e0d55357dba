#pragma once

#include <SDL.h>

#include <memory>

namespace vantor {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Keeps a part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags)
        : isRunning(SDL_InitSubSystem(flags) == 0)
        , flags(flags)
    {
    }
    ~SdlSubsystem()
    {
        if (isRunning)
            SDL_QuitSubSystem(flags);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    const bool isRunning;

private:
    Uint32 flags;
};

/// The game's window, or null when it runs without one.
SDL_Window* openWindow();

} // namespace vantor
