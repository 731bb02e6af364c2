#include "engine/graficos.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<TBackendGraficos> actual;

class TGraficosOpenGL final : public TBackendGraficos {
 public:
  unsigned CrearTextura(int ancho, int alto, const std::uint8_t* rgba) override {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, ancho, alto, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
  }
  void BorrarTextura(unsigned id) override {
    const GLuint n = id;
    glDeleteTextures(1, &n);
  }
  void Borrar() override { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
  void Mezcla(bool activa) override {
    if (activa) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
  }
  void Color(float r, float g, float b, float a) override { glColor4f(r, g, b, a); }
  void Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) override {
    if (textura == 0) {
      glDisable(GL_TEXTURE_2D);
    } else {
      glBindTexture(GL_TEXTURE_2D, textura);
    }
    glBegin(GL_TRIANGLES);
    for (const TVerticeDibujo& p : v) {
      glTexCoord2f(p.U, p.V);
      glVertex3f(p.X, p.Y, p.Z);
    }
    glEnd();
    if (textura == 0) glEnable(GL_TEXTURE_2D);
  }
  void Presentar() override { glFlush(); }
};
}  // namespace

TBackendGraficos& Graficos() {
  if (!actual) {
    std::fputs("Tobolino Adventures: drawing before the video is set\n", stderr);
    std::abort();
  }
  return *actual;
}

void FijarGraficos(std::unique_ptr<TBackendGraficos> backend) {
  actual = std::move(backend);
}

bool HayGraficos() {
  return actual != nullptr;
}

std::unique_ptr<TBackendGraficos> CrearGraficosOpenGL() {
  return std::make_unique<TGraficosOpenGL>();
}
