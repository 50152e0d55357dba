// What any SDL game costs before it does anything: the yardstick for the game's start-up time and memory. It fills its
// window with a colour, so that the screen shows its first picture only once it has truly drawn one.

#include <SDL.h>

int main()
{
    constexpr Uint8 red = 0x2a, green = 0x33, blue = 0x4a;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    for (SDL_Event event{}; renderer && event.type != SDL_QUIT; SDL_WaitEventTimeout(&event, 16)) {
        SDL_SetRenderDrawColor(renderer, red, green, blue, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
}
