// The yardstick for the idle window: an SDL window with an OpenGL ES context, as the game's, that
// waits for events and clears itself once a second, until it is told to quit.

#include <GLES3/gl3.h>
#include <SDL.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 800, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return 1;
  SDL_GL_SetSwapInterval(1);

  constexpr Uint32 kSecondMs = 1000;
  Uint32 cleared = SDL_GetTicks() - kSecondMs;
  for (bool quitting = false; !quitting;) {
    if (SDL_GetTicks() - cleared >= kSecondMs) {
      cleared = SDL_GetTicks();
      glClearColor(0.1f, 0.3f, 0.2f, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      SDL_GL_SwapWindow(window);
    }
    SDL_Event event;
    const int wait = static_cast<int>(kSecondMs - (SDL_GetTicks() - cleared));
    for (int found = SDL_WaitEventTimeout(&event, wait > 0 ? wait : 0); found;
         found = SDL_PollEvent(&event)) {
      quitting = quitting || event.type == SDL_QUIT;
    }
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
