/*
 * Records each drawing call as an order in actual_, except texture creation, which goes straight
 * through so that ids are the real backend's. Presentar shifts the step lists along, and Emparejar
 * gives each triangle of the latest step an offset from the step before, measured at vertex 0.
 * Reproducir may run many times per step. Each time, it replays every order of the latest step
 * into the real backend, with triangles moved back by the part of that offset not yet passed, then
 * presents there.
 */
#include "engine/interpolacion.h"

#include <algorithm>
#include <map>
#include <unordered_map>

TInterpolador::TInterpolador(std::unique_ptr<TBackendGraficos> destino)
    : destino_(std::move(destino)) {}

std::unique_ptr<TBackendGraficos> TInterpolador::Soltar() {
  return std::move(destino_);
}

unsigned TInterpolador::CrearTextura(int ancho, int alto, const std::uint8_t* rgba) {
  return destino_->CrearTextura(ancho, alto, rgba);
}

void TInterpolador::BorrarTextura(unsigned id) {
  // What this step drew with it was drawn before it went; a new texture may take its number.
  const auto suya = [id](const TOrden& o) {
    return o.Tipo == TOrden::Triangulo && o.Textura == id;
  };
  std::erase_if(actual_, suya);
  std::erase_if(ultimo_, suya);
  std::erase_if(anterior_, suya);
  destino_->BorrarTextura(id);
}

void TInterpolador::Borrar() {
  actual_.push_back({TOrden::Borrar});
}

void TInterpolador::Mezcla(bool activa) {
  TOrden o{TOrden::Mezcla};
  o.Activa = activa;
  actual_.push_back(o);
}

void TInterpolador::Color(float r, float g, float b, float a) {
  TOrden o{TOrden::Color};
  o.Rgba[0] = r, o.Rgba[1] = g, o.Rgba[2] = b, o.Rgba[3] = a;
  actual_.push_back(o);
}

void TInterpolador::Suavizado(bool activo) {
  TOrden o{TOrden::Suavizado};
  o.Activa = activo;
  actual_.push_back(o);
}

void TInterpolador::PruebaProfundidad(bool activa) {
  TOrden o{TOrden::Profundidad};
  o.Activa = activa;
  actual_.push_back(o);
}

void TInterpolador::Triangulo(unsigned textura, const TVerticeDibujo (&v)[3]) {
  TOrden o{TOrden::Triangulo};
  o.Textura = textura;
  std::copy(std::begin(v), std::end(v), std::begin(o.V));
  actual_.push_back(o);
}

void TInterpolador::Presentar() {
  anterior_ = std::move(ultimo_);
  ultimo_ = std::move(actual_);
  // A moved-from vector is only valid, not surely empty, so it is cleared before new draws arrive.
  actual_.clear();
  Emparejar();
}

// Each triangle of the latest step takes the way from its nearest partner of the same texture in
// the step before; those without one take their texture's most common way.
void TInterpolador::Emparejar() {
  // By texture, then along x: a partner lies within kSaltoMaximo of it.
  std::unordered_map<unsigned, std::vector<const TOrden*>> antes;
  for (const TOrden& o : anterior_)
    if (o.Tipo == TOrden::Triangulo) antes[o.Textura].push_back(&o);
  const auto porX = [](const TOrden* a, const TOrden* b) { return a->V[0].X < b->V[0].X; };
  for (auto& [textura, lista] : antes) std::stable_sort(lista.begin(), lista.end(), porX);
  std::unordered_map<unsigned, std::map<std::pair<float, float>, int>> votos;
  std::vector<TOrden*> solos;
  for (TOrden& o : ultimo_) {
    if (o.Tipo != TOrden::Triangulo) continue;
    o.Dx = o.Dy = 0;
    const auto it = antes.find(o.Textura);
    // Squared distance, so a partner must lie within 24 pixels (576). With <=, an equally near
    // later candidate in the x order wins, and one earlier triangle may partner several.
    float mejor = kSaltoMaximo * kSaltoMaximo;
    const TOrden* pareja = nullptr;
    if (it != antes.end()) {
      const std::vector<const TOrden*>& lista = it->second;
      auto a0 = std::lower_bound(lista.begin(), lista.end(), o.V[0].X - kSaltoMaximo,
                                 [](const TOrden* a, float x) { return a->V[0].X < x; });
      // The sorted list narrows candidates to an x window of plus or minus kSaltoMaximo, and the
      // distance test then keeps a circle. Example: a triangle at (100, 50) with one at (96, 47)
      // before gives d 25, so Dx 4 and Dy 3.
      for (; a0 != lista.end() && (*a0)->V[0].X <= o.V[0].X + kSaltoMaximo; ++a0) {
        const TOrden* a = *a0;
        const float dx = o.V[0].X - a->V[0].X, dy = o.V[0].Y - a->V[0].Y;
        const float d = dx * dx + dy * dy;
        if (d <= mejor) mejor = d, pareja = a;
      }
    }
    if (!pareja) {
      solos.push_back(&o);
      continue;
    }
    o.Dx = o.V[0].X - pareja->V[0].X;
    o.Dy = o.V[0].Y - pareja->V[0].Y;
    votos[o.Textura][{o.Dx, o.Dy}] += 1;
  }
  for (TOrden* o : solos) {
    const auto it = votos.find(o->Textura);
    if (it == votos.end()) continue;
    // max_element returns the first largest count, and the map is ordered by (Dx, Dy), so a tie
    // goes to the smallest Dx, then Dy. A texture with no votes leaves its loners at offset 0,
    // drawn where they are.
    const auto comun =
        std::max_element(it->second.begin(), it->second.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    o->Dx = comun->first.first;
    o->Dy = comun->first.second;
  }
}

bool TInterpolador::Reproducir(float alfa) {
  if (ultimo_.empty()) return false;  // no step drawn yet since smooth motion began
  // Example: alfa 0.25 gives atras 0.75, so a triangle with Dx 8 is drawn 6 pixels back, 2 along
  // from where the step before had it.
  const float atras = 1.0f - std::clamp(alfa, 0.0f, 1.0f);
  for (const TOrden& o : ultimo_) {
    switch (o.Tipo) {
      case TOrden::Borrar:
        destino_->Borrar();
        break;
      case TOrden::Mezcla:
        destino_->Mezcla(o.Activa);
        break;
      case TOrden::Color:
        destino_->Color(o.Rgba[0], o.Rgba[1], o.Rgba[2], o.Rgba[3]);
        break;
      case TOrden::Suavizado:
        destino_->Suavizado(o.Activa);
        break;
      case TOrden::Profundidad:
        destino_->PruebaProfundidad(o.Activa);
        break;
      case TOrden::Triangulo: {
        if (atras == 0.0f || (o.Dx == 0.0f && o.Dy == 0.0f)) {
          destino_->Triangulo(o.Textura, o.V);
          break;
        }
        TVerticeDibujo v[3];
        for (int i = 0; i < 3; ++i) {
          v[i] = o.V[i];
          // Fractions of a pixel too: whole pixels would step unevenly on a fast display.
          v[i].X -= o.Dx * atras;
          v[i].Y -= o.Dy * atras;
        }
        destino_->Triangulo(o.Textura, v);
        break;
      }
    }
  }
  destino_->Presentar();
  return true;
}

TInterpolador* Interpolador() {
  // HayGraficos first, as Graficos aborts when there is none.
  return HayGraficos() ? dynamic_cast<TInterpolador*>(&Graficos()) : nullptr;
}

void FijarInterpolacion(bool activa) {
  if (!HayGraficos() || (Interpolador() != nullptr) == activa) return;
  std::unique_ptr<TBackendGraficos> actual = QuitarGraficos();
  if (activa) {
    FijarGraficos(std::make_unique<TInterpolador>(std::move(actual)));
  } else {
    // Interpolador() was non-null above, so the backend is the interpolator. The real backend is
    // taken out of it, with its textures, and the interpolator with its orders goes when actual
    // leaves scope.
    FijarGraficos(static_cast<TInterpolador&>(*actual).Soltar());
  }
}
