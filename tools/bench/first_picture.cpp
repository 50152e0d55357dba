// Preloaded into a program, this ends it the moment that it shows its first picture, so that the wait can be timed.

#include <cstdlib>

extern "C" {

void SDL_RenderPresent(void*)
{
    std::_Exit(EXIT_SUCCESS);
}

int SDL_UpdateWindowSurface(void*)
{
    std::_Exit(EXIT_SUCCESS);
}
}
