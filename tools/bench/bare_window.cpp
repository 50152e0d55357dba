// What any SDL game costs before it does anything: the yardstick for the game's start-up time and memory.

#include <SDL.h>

int main()
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    for (SDL_Event event{}; renderer && event.type != SDL_QUIT; SDL_WaitEventTimeout(&event, 16)) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
}
