/* The plainest SDL program that shows a window: SDL video, a window, a renderer, one cleared
 * and presented frame, then the moment it was presented written to the file descriptor it was
 * given (as startup_bench's children report: four CLOCK_MONOTONIC nanosecond counts, all that
 * moment) and an exit that tears nothing down. It links SDL alone, so it costs what a bare SDL
 * window costs without any of the game's libraries loaded beside it.
 *   sdl_window FD [WxH] */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const int fd = atoi(argv[1]);
  int width = 1280, height = 720;
  if (argc >= 3 && sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE);
  if (window == NULL) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == NULL) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == NULL) return 1;
  SDL_SetRenderDrawColor(renderer, 140, 204, 237, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long moment = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
  const long long marks[4] = {moment, moment, moment, moment};
  if (write(fd, marks, sizeof marks) != (ssize_t)sizeof marks) return 1;
  _exit(0);
}
