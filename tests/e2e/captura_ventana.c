/* Writes what window WINDOW_ID shows as a binary PPM and prints its mean brightness (0..1): a
 * screenshot in milliseconds, where ImageMagick's import takes most of a second on a busy
 * machine. Usage: captura_ventana WINDOW_ID FILE.ppm */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

/* The 8-bit value of the channel under `mascara` in pixel `p`. */
static unsigned canal(unsigned long p, unsigned long mascara) {
  int desplazamiento = 0;
  if (!mascara) return 0;
  while (!(mascara & 1)) {
    mascara >>= 1;
    ++desplazamiento;
  }
  return (unsigned)(((p >> desplazamiento) & mascara) * 255 / mascara);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: captura_ventana WINDOW_ID FILE.ppm\n", stderr);
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fputs("captura_ventana: no display\n", stderr);
    return 1;
  }
  const Window w = (Window)strtoul(argv[1], NULL, 0);
  XWindowAttributes a;
  XImage* imagen = NULL;
  if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
    imagen = XGetImage(d, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
  if (!imagen) {
    fputs("captura_ventana: the window cannot be read\n", stderr);
    XCloseDisplay(d);
    return 1;
  }
  FILE* f = fopen(argv[2], "wb");
  if (!f) {
    perror(argv[2]);
    return 1;
  }
  fprintf(f, "P6\n%d %d\n255\n", imagen->width, imagen->height);
  double suma = 0;
  for (int y = 0; y < imagen->height; ++y)
    for (int x = 0; x < imagen->width; ++x) {
      const unsigned long p = XGetPixel(imagen, x, y);
      const unsigned char rgb[3] = {(unsigned char)canal(p, imagen->red_mask),
                                    (unsigned char)canal(p, imagen->green_mask),
                                    (unsigned char)canal(p, imagen->blue_mask)};
      fwrite(rgb, 1, 3, f);
      suma += rgb[0] + rgb[1] + rgb[2];
    }
  const int escrito = fclose(f) == 0;
  printf("%.4f\n", suma / (3.0 * 255.0 * imagen->width * imagen->height));
  XDestroyImage(imagen);
  XCloseDisplay(d);
  return escrito ? 0 : 1;
}
