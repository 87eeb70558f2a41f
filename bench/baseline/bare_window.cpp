// The baseline of the cold-start benchmark: a bare SDL program that opens a window of the
// game's size with SDL's default renderer, shows one cleared frame and quits. Once the frame
// is shown it says how much processor time it took, in the words the game's log uses.
#include <SDL.h>

#include <cstdio>
#include <ctime>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 30, 26, 51, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "First frame shown after %ld ms of processor time\n", long(cpu.tv_sec * 1000 + cpu.tv_nsec / 1000000));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
