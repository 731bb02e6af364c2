// Preloaded into the real game by the e2e runs: when the launcher starts SDL's pad support, a pad
// of SDL's virtual joystick driver is plugged in, and a second later the button named by
// TOBOLINO_PAD_BOTON (a, b or start) is pressed and held.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int enchufado = 0;

static void* Pulsar(void* pad) {
  const char* nombre = getenv("TOBOLINO_PAD_BOTON");
  SDL_GameControllerButton boton = SDL_CONTROLLER_BUTTON_A;
  if (nombre && strcmp(nombre, "b") == 0) boton = SDL_CONTROLLER_BUTTON_B;
  if (nombre && strcmp(nombre, "start") == 0) boton = SDL_CONTROLLER_BUTTON_START;
  usleep(1000000);
  // Held, not let go: the launcher closes on the press and takes the pad with it.
  SDL_JoystickSetVirtualButton((SDL_Joystick*)pad, boton, 1);
  return NULL;
}

int SDL_InitSubSystem(Uint32 flags) {
  int (*real)(Uint32) = (int (*)(Uint32))dlsym(RTLD_NEXT, "SDL_InitSubSystem");
  const int r = real(flags);
  if (r != 0 || enchufado || !(flags & SDL_INIT_GAMECONTROLLER)) return r;
  enchufado = 1;
  const int indice = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* pad = indice >= 0 ? SDL_JoystickOpen(indice) : NULL;
  pthread_t hilo;
  if (pad && pthread_create(&hilo, NULL, Pulsar, pad) == 0) pthread_detach(hilo);
  return r;
}
