/*
 * Keeps the one current backend in a file-level pointer that Graficos hands out, aborting when
 * none is set, and implements the OpenGL backend with fixed-function immediate-mode calls. Its
 * textures start with nearest filtering and clamped edges. Each texture's filter is switched only
 * when a triangle is drawn with it under a different Suavizado setting.
 */
#include "engine/graficos.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace {
std::unique_ptr<TBackendGraficos> actual;

class TGraficosOpenGL final : public TBackendGraficos {
 public:
  unsigned CrearTextura(int ancho, int alto, const std::uint8_t* rgba) override {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, ancho, alto, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Records the nearest filter just set, so Triangulo knows when this texture needs switching.
    lineal_[id] = false;
    return id;
  }
  void BorrarTextura(unsigned id) override {
    const GLuint n = id;
    glDeleteTextures(1, &n);
    lineal_.erase(id);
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
  void Suavizado(bool activo) override { suave_ = activo; }
  void PruebaProfundidad(bool activa) override {
    if (activa)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
  }
  void Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) override {
    if (textura == 0) {
      glDisable(GL_TEXTURE_2D);
    } else {
      glBindTexture(GL_TEXTURE_2D, textura);
      // Filtering is stored per texture, so it is changed only when it differs from suave_; ids
      // not made here keep theirs.
      if (const auto t = lineal_.find(textura); t != lineal_.end() && t->second != suave_) {
        const GLint filtro = suave_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtro);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtro);
        t->second = suave_;
      }
    }
    glBegin(GL_TRIANGLES);
    for (const TVerticeDibujo& p : v) {
      glTexCoord2f(p.U, p.V);
      glVertex3f(p.X, p.Y, p.Z);
    }
    glEnd();
    // The textured branch only binds and never enables, so texturing is turned back on after an
    // untextured triangle.
    if (textura == 0) glEnable(GL_TEXTURE_2D);
  }
  // No buffer swap here: glFlush only sends the queued commands.
  void Presentar() override { glFlush(); }

 private:
  bool suave_ = false;
  std::unordered_map<unsigned, bool> lineal_;  // texture id: filtered linearly now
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

std::unique_ptr<TBackendGraficos> QuitarGraficos() {
  // The moved-from pointer is null, so HayGraficos is false until a backend is set again.
  return std::move(actual);
}

bool HayGraficos() {
  return actual != nullptr;
}

std::unique_ptr<TBackendGraficos> CrearGraficosOpenGL() {
  return std::make_unique<TGraficosOpenGL>();
}
