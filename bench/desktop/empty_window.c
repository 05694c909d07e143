/* An empty SDL window drawn the way Tovani draws its window (SDL's software
 * renderer on the window's own surface, no GL), the reference for Tovani's
 * memory: measure.py builds and runs it beside the app. It clears the window
 * to a colour once, then waits for events until it is closed.
 * Usage: empty_window [WIDTH HEIGHT] (Tovani's window size). */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    int w = argc > 2 ? atoi(argv[1]) : 405, h = argc > 2 ? atoi(argv[2]) : 720;
    if (w <= 0 || h <= 0) w = 405, h = 720;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_Event e;
    int running = 1, draw = 1;
    while (running) {
        if (draw) {
            SDL_SetRenderDrawColor(renderer, 0x20, 0x30, 0x48, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            draw = 0;
        }
        if (!SDL_WaitEvent(&e)) break;
        if (e.type == SDL_QUIT) running = 0;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) draw = 1;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
