/*
 * Measures the shapes of compiled levels and checks them against limits. FormasDe turns each
 * screen member into a grid of cell kinds from the level's code lists; MedirFormas gathers, for
 * levels 1..kFaseJefe, the walkable rows and flat screens of each level and scores every pair of
 * screens in the game with Parecido. TextoInforme renders that report, while LeerLimites parses
 * the --limites text that FueraDeLimites compares against it.
 */
#include "tools/forja/formas.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

#include "catalogo/codigos.h"

namespace {
bool EnLista(const std::vector<std::uint8_t>& lista, int codigo) {
  return std::find(lista.begin(), lista.end(), codigo) != lista.end();
}

// Checked in this order, so a code in several lists takes the first kind that matches.
TClase ClaseDe(const TNivelCompilado& nivel, int codigo) {
  if (EnLista(nivel.Mortales, codigo)) return TClase::Mortal;
  if (EnLista(nivel.Solidas, codigo)) return TClase::Solida;
  if (EnLista(nivel.Suelo, codigo)) return TClase::Suelo;
  return TClase::Aire;
}

bool Pisable(TClase c) {
  return c == TClase::Suelo || c == TClase::Solida;
}

std::string Lista(const std::vector<int>& v) {
  std::string t;
  for (const int n : v) t += (t.empty() ? "" : " ") + std::to_string(n);
  return t.empty() ? "-" : t;
}

std::string Nombre(const TFormaPantalla& p) {
  return std::to_string(p.Fase) + ":" + std::to_string(p.Pantalla);
}
}  // namespace

std::vector<TFormaPantalla> FormasDe(const TNivelCompilado& nivel) {
  std::vector<TFormaPantalla> formas;
  // The list file comes first, then one member per screen.
  for (std::size_t s = 1; s < nivel.Miembros.size(); ++s) {
    const std::vector<std::uint8_t>& bytes = nivel.Miembros[s].second;
    TFormaPantalla p;
    p.Fase = nivel.Fase;
    p.Pantalla = static_cast<int>(s);
    for (std::size_t i = 0; i < p.Celdas.size() && i < bytes.size(); ++i)
      p.Celdas[i] = ClaseDe(nivel, bytes[i]);
    formas.push_back(p);
  }
  return formas;
}

std::vector<int> FilasPisables(const TFormaPantalla& p) {
  std::vector<int> filas;
  // Standing on row 1 she would be above the picture: the top of a roof is not a way.
  for (int fila = 2; fila <= kFilas; ++fila)
    for (int columna = 1; columna <= kColumnas; ++columna) {
      if (Pisable(p.En(columna, fila)) && p.En(columna, fila - 1) == TClase::Aire) {
        filas.push_back(fila);
        break;
      }
    }
  return filas;
}

int Parecido(const TFormaPantalla& a, const TFormaPantalla& b) {
  int iguales = 0, enA = 0, enB = 0;
  for (std::size_t i = 0; i < a.Celdas.size(); ++i) {
    enA += a.Celdas[i] != TClase::Aire;
    enB += b.Celdas[i] != TClase::Aire;
    // A cell that is non-air in both screens but of different kinds adds to enA and enB and not to
    // iguales, so it counts twice in the union.
    iguales += a.Celdas[i] != TClase::Aire && a.Celdas[i] == b.Celdas[i];
  }
  const int union_ = enA + enB - iguales;
  // Example: a has 10 ground cells, b has the same 10 plus one solid cell: iguales 10, union
  // 10+11-10 = 11, 1000/11 = 90, just a near-copy; two all-air screens give 100.
  return union_ ? iguales * 100 / union_ : 100;
}

TInformeFormas MedirFormas(const std::vector<TNivelCompilado>& niveles) {
  TInformeFormas informe;
  std::vector<const TNivelCompilado*> orden;
  for (const TNivelCompilado& n : niveles)
    if (n.Fase >= 1 && n.Fase <= kFaseJefe) orden.push_back(&n);
  // Levels outside 1..kFaseJefe are dropped; screens are appended in level order, then screen
  // order, and TParFormas indices point into that order.
  std::sort(orden.begin(), orden.end(), [](auto a, auto b) { return a->Fase < b->Fase; });
  for (const TNivelCompilado* n : orden) {
    TFormasNivel nivel;
    nivel.Fase = n->Fase;
    std::set<int> filas;
    for (const TFormaPantalla& p : FormasDe(*n)) {
      const std::vector<int> suyas = FilasPisables(p);
      filas.insert(suyas.begin(), suyas.end());
      // Exactly one walkable row makes a screen flat; a screen with none is not counted.
      if (suyas.size() == 1) nivel.Llanas.push_back(p.Pantalla);
      informe.Pantallas.push_back(p);
      ++nivel.Pantallas;
    }
    nivel.Filas.assign(filas.begin(), filas.end());
    informe.Niveles.push_back(nivel);
  }

  const auto& ps = informe.Pantallas;
  std::vector<bool> gemela(ps.size());
  // Every pair in the game is compared, pairs inside one level included.
  for (std::size_t a = 0; a < ps.size(); ++a)
    for (std::size_t b = a + 1; b < ps.size(); ++b) {
      const int parecido = Parecido(ps[a], ps[b]);
      if (parecido < kParecidoCopia) continue;
      informe.Parecidos.push_back({static_cast<int>(a), static_cast<int>(b), parecido});
      // Identical cells always score 100, so checking identity only after the threshold misses no
      // identical pair.
      if (ps[a].Celdas != ps[b].Celdas) continue;
      ++informe.Identicos;
      gemela[a] = gemela[b] = true;
    }
  // Counts screens, not pairs: three identical screens make 3 pairs and 3 screens with a twin.
  informe.ConGemela = static_cast<int>(std::count(gemela.begin(), gemela.end(), true));
  for (TFormasNivel& nivel : informe.Niveles)
    for (const TParFormas& par : informe.Parecidos)
      if (ps[par.A].Fase == nivel.Fase || ps[par.B].Fase == nivel.Fase) ++nivel.Parecidos;
  return informe;
}

std::string TextoInforme(const TInformeFormas& informe) {
  std::string t;
  char linea[256];
  t += "Shapes of levels 1-" + std::to_string(kFaseJefe) + ", " +
       std::to_string(informe.Pantallas.size()) +
       " screens. A walkable surface is a ground or solid cell with air\nabove it (rows 2-12); a "
       "flat screen has a single walkable row. Agreement of two screens:\nJaccard over their "
       "(cell, kind) pairs, kinds ground, solid and deadly: cells where both have the same\n"
       "kind, over the cells where either has one, a cell of two different kinds counting "
       "twice.\n\n"
       "level screens surface rows              flat screens      near-copy pairs\n";
  for (const TFormasNivel& n : informe.Niveles) {
    std::snprintf(linea, sizeof linea, "%5d %7d %2zu (%-22s) %zu (%-12s)  %d\n", n.Fase,
                  n.Pantallas, n.Filas.size(), Lista(n.Filas).c_str(), n.Llanas.size(),
                  Lista(n.Llanas).c_str(), n.Parecidos);
    t += linea;
  }
  std::snprintf(linea, sizeof linea,
                "\npairs with identical shapes: %d\nscreens with an identical twin elsewhere: %d "
                "of %zu\npairs that agree at %d %% or more: %zu\n",
                informe.Identicos, informe.ConGemela, informe.Pantallas.size(), kParecidoCopia,
                informe.Parecidos.size());
  t += linea;
  // The near-copy list is added only when there is at least one.
  if (informe.Parecidos.empty()) return t;
  t += "\nnear-copies (level:screen level:screen agreement):\n";
  for (const TParFormas& par : informe.Parecidos) {
    std::snprintf(linea, sizeof linea, "  %-6s %-6s %3d %%\n",
                  Nombre(informe.Pantallas[par.A]).c_str(),
                  Nombre(informe.Pantallas[par.B]).c_str(), par.Parecido);
    t += linea;
  }
  return t;
}

bool LeerLimites(const std::string& texto, TLimitesFormas& limites, std::string& error) {
  const struct {
    const char* Nombre;
    int TLimitesFormas::*Campo;
  } kNombres[] = {{"min-filas", &TLimitesFormas::MinFilas},
                  {"max-llanas", &TLimitesFormas::MaxLlanas},
                  {"max-parecidos", &TLimitesFormas::MaxParecidos},
                  {"max-identicos", &TLimitesFormas::MaxIdenticos}};
  if (texto.empty()) return true;
  // Splitting on commas with <= lets the last pair through; a trailing comma makes an empty last
  // pair, which fails as having no '='.
  for (std::size_t i = 0; i <= texto.size();) {
    const std::size_t fin = std::min(texto.find(',', i), texto.size());
    const std::string par = texto.substr(i, fin - i);
    i = fin + 1;
    const std::size_t igual = par.find('=');
    const std::string nombre = par.substr(0, igual);
    const auto n = std::find_if(std::begin(kNombres), std::end(kNombres),
                                [&](const auto& k) { return nombre == k.Nombre; });
    int valor = -1;
    // Without '=' the parse starts at the end and fails, so the check below rejects the pair.
    const char* desde = par.data() + (igual == std::string::npos ? par.size() : igual + 1);
    const auto r = std::from_chars(desde, par.data() + par.size(), valor);
    // Rejects unknown names, missing '=', trailing characters ("3x") and negatives ("-1"); pairs
    // before a bad one are already stored in `limites`.
    if (n == std::end(kNombres) || igual == std::string::npos || r.ec != std::errc() ||
        r.ptr != par.data() + par.size() || valor < 0) {
      error =
          "a limit is NAME=N with NAME min-filas, max-llanas, max-parecidos or max-identicos, "
          "not '" +
          par + "'";
      return false;
    }
    // A repeated name keeps its last value; names not given keep theirs.
    limites.*(n->Campo) = valor;
  }
  return true;
}

std::vector<std::string> FueraDeLimites(const TInformeFormas& informe,
                                        const TLimitesFormas& limites) {
  std::vector<std::string> fuera;
  const auto nivel = [](int fase) { return "level " + std::to_string(fase) + ": "; };
  for (const TFormasNivel& n : informe.Niveles) {
    // A negative limit is skipped; each level's lines come in level order and the game-wide
    // identical count comes last.
    if (limites.MinFilas >= 0 && static_cast<int>(n.Filas.size()) < limites.MinFilas)
      fuera.push_back(nivel(n.Fase) + std::to_string(n.Filas.size()) +
                      " walkable surface rows, fewer than " + std::to_string(limites.MinFilas));
    if (limites.MaxLlanas >= 0 && static_cast<int>(n.Llanas.size()) > limites.MaxLlanas)
      fuera.push_back(nivel(n.Fase) + std::to_string(n.Llanas.size()) + " flat screens (" +
                      Lista(n.Llanas) + "), more than " + std::to_string(limites.MaxLlanas));
    if (limites.MaxParecidos >= 0 && n.Parecidos > limites.MaxParecidos)
      fuera.push_back(nivel(n.Fase) + std::to_string(n.Parecidos) + " near-copy pairs, more than " +
                      std::to_string(limites.MaxParecidos));
  }
  if (limites.MaxIdenticos >= 0 && informe.Identicos > limites.MaxIdenticos)
    fuera.push_back(std::to_string(informe.Identicos) +
                    " pairs of screens with identical shapes, "
                    "more than " +
                    std::to_string(limites.MaxIdenticos));
  return fuera;
}
