/*
 * Compiles level source text into the members of a level archive. TCompilador reads line by line:
 * the level's fields (nivel, texto1..3 and the suelo, solidas and mortales lists) must precede
 * every 'pantalla', and each screen then takes 12 rows of 16 tile and 16 object characters,
 * checked against the world's tile sheet, the species it loads, door placement and per-level
 * counts. Any error stops with "file:line: reason". Escribir lays out a list member and one member
 * per screen, the first screen carrying the header; CompilarFuentes runs this over a folder's .txt
 * files, and CaracterPieza and CaracterObjeto map codes back to source characters.
 */
#include "tools/forja/fuente_niveles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "actors/enemigos.h"
#include "actors/grumbolt.h"
#include "actors/plataformas.h"
#include "catalogo/codigos.h"
#include "catalogo/fauna.h"
#include "nivel/mundos.h"
#include "nivel/rejilla.h"

namespace {
constexpr int kMaxFase = 33, kMaxCodigosLista = kMaxPiezasLista;
// Each text occupies exactly this many bytes in the header, padded with spaces.
constexpr std::size_t kBytesTexto = 30;

// Pairs one source object character with the object code stored in the screen member.
struct TObjeto {
  char Caracter;
  std::uint8_t Codigo;
};
// Lower case creatures start forwards (right, or down), upper case backwards (left, or up).
constexpr TObjeto kObjetos[] = {
    {'.', 0},  {'>', 1},  {'<', 2},  {'$', 3},  {'*', 4},  {',', 5},  {'?', 6},  {';', 7},
    {'#', 8},  {'{', 9},  {'}', 10}, {'[', 11}, {']', 12}, {'|', 13},

    {'r', 14}, {'R', 15}, {'a', 16}, {'A', 17}, {'Y', 18}, {'y', 19}, {'k', 20}, {'K', 21},
    {'l', 22}, {'L', 23}, {'d', 24}, {'D', 25}, {'v', 26}, {'V', 27}, {'w', 28}, {'W', 29},
    {'u', 30}, {'U', 31}, {'F', 32}, {'f', 33}, {'h', 34}, {'H', 35}, {'t', 36}, {'T', 37},
    {'b', 38}, {'B', 39}, {'g', 40}, {'G', 41}, {'e', 42}, {'E', 43}, {'c', 44}, {'C', 45},
    {'x', 46}, {'X', 47}, {'p', 48}, {'P', 49}, {'q', 50}, {'Q', 51}, {'m', 52}, {'M', 53},
    {'z', 54}, {'i', 55}, {'I', 56}, {'n', 57}, {'N', 58}, {'O', 59}, {'j', 60}, {'J', 61},
    {'s', 62}, {'S', 63},

    {'0', 64}, {'1', 65}, {'2', 66}, {'3', 67}, {'4', 68}, {'5', 69}, {'6', 70}, {'7', 71},
    {'Z', 72}, {'o', 73}, {'&', 74}, {'^', 75}, {'_', 76}, {'8', 77},
};

// What the game records as taken during a visit, in a table of kMaxRecogidos.
bool EsRecogible(int codigo) {
  return codigo == kObjetoLlave || codigo == kObjetoFresa || codigo == kObjetoCoco ||
         codigo == kObjetoEscudo || codigo == kObjetoReloj;
}

// Why a door cannot stand in this cell; empty when it can. The open door is drawn over the cell
// to its left and the two above, and the heroine and the freed friend leave by its right side.
std::string PuertaFuera(int columna, int fila) {
  if (columna == 1) return "a door needs the column to its left for its open picture, not column 1";
  if (columna == kColumnas)
    return "a door needs room to its right on its screen for the heroine and the friend, not "
           "column 16";
  if (fila == 1) return "a door needs the row above it for its open picture, not row 1";
  return {};
}

// '.' 0, '1'..'9' 1..9, 'A'..'Z' 10..35, 'a'..'z' 36..61; -1 for any other character.
int CodigoPieza(char c) {
  // '0' is not a tile character, since '.' is code 0; e.g. 'B' gives 11 and 'b' gives 37.
  if (c == '.') return 0;
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 36;
  return -1;
}

const TObjeto* BuscarObjeto(char c) {
  for (const TObjeto& o : kObjetos)
    if (o.Caracter == c) return &o;
  return nullptr;
}

std::string Mostrar(char c) {
  const auto b = static_cast<unsigned char>(c);
  // Printable characters other than space are shown quoted; space, tabs and control or high bytes
  // show as hex so the message stays readable.
  if (b > 32 && b < 127) return std::string("'") + c + "'";
  char hex[16];
  std::snprintf(hex, sizeof hex, "byte 0x%02X", b);
  return hex;
}

std::string_view Recortar(std::string_view s) {
  const auto inicio = s.find_first_not_of(" \t");
  if (inicio == std::string_view::npos) return {};
  // Only spaces and tabs are trimmed; an all-blank line becomes empty.
  return s.substr(inicio, s.find_last_not_of(" \t") - inicio + 1);
}

std::vector<std::string_view> Campos(std::string_view s) {
  std::vector<std::string_view> campos;
  // Runs of spaces or tabs separate fields, so no field is ever empty.
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == ' ' || s[i] == '\t') {
      ++i;
      continue;
    }
    const std::size_t fin = std::min(s.find_first_of(" \t", i), s.size());
    campos.push_back(s.substr(i, fin - i));
    i = fin;
  }
  return campos;
}

class TCompilador {
 public:
  explicit TCompilador(const std::string& fichero) : fichero_(fichero) {}

  bool Compilar(std::string_view texto, TNivelCompilado& nivel, std::string& error) {
    int numero = 0;
    for (std::size_t i = 0; i <= texto.size();) {
      std::size_t fin = texto.find('\n', i);
      if (fin == std::string_view::npos) fin = texto.size();
      std::string_view linea = texto.substr(i, fin - i);
      // Dropping a trailing '\r' lets CRLF sources compile; a final '\n' produces one empty last
      // line, which Linea skips.
      if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
      // linea_ is set before parsing so every failure reports this 1-based line unless a step
      // moves it.
      linea_ = ++numero;
      if (!Linea(linea)) return Salir(error);
      i = fin + 1;
    }
    // Terminar checks what the last line cannot: a missing 'nivel', an unfinished screen, the boss
    // screen count.
    if (!Terminar()) return Salir(error);
    Escribir(nivel);
    return true;
  }

 private:
  struct TPantalla {
    // The line of this screen's 'pantalla', where an unfinished screen is reported.
    int Linea = 0;
    std::vector<std::uint8_t> Piezas, Objetos;  // row by row, left to right
  };

  bool Salir(std::string& error) const {
    error = fichero_ + ":" + std::to_string(linea_) + ": " + motivo_;
    return false;
  }
  // Records the reason and returns false; Salir later prefixes the file and linea_, which some
  // callers point elsewhere first.
  bool Fallo(std::string motivo) {
    motivo_ = std::move(motivo);
    return false;
  }

  bool EnRejilla() const {
    // True while the last screen still lacks rows: fewer than 16 x 12 tile bytes.
    return !pantallas_.empty() && pantallas_.back().Piezas.size() < kColumnas * kFilas;
  }

  bool Linea(std::string_view linea) {
    const std::string_view limpia = Recortar(linea);
    // Blank lines and lines starting with '#' are skipped everywhere, inside a grid too.
    if (limpia.empty() || limpia.front() == '#') return true;
    if (EnRejilla()) {
      // A keyword inside a grid means the screen ended early; the error points at its 'pantalla'
      // line.
      if (!Palabra(Campos(limpia).front())) return Fila(limpia);
      linea_ = pantallas_.back().Linea;
      return Fallo(Incompleta());
    }
    // The '#' cut happens before the word is split, so a text field cannot contain '#'.
    const std::string_view sinComentario = Recortar(limpia.substr(0, limpia.find('#')));
    const std::size_t corte = sinComentario.find_first_of(" \t");
    const std::string_view palabra = sinComentario.substr(0, corte);
    const std::string_view resto = corte == std::string_view::npos
                                       ? std::string_view()
                                       : Recortar(sinComentario.substr(corte));
    if (palabra == "pantalla") return Pantalla(resto);
    // After the first screen only 'pantalla' is allowed; a line that is not a keyword lands here
    // because the grid is full, so it is reported as a 13th row.
    if (!pantallas_.empty())
      return Fallo(Palabra(palabra)
                       ? "'" + std::string(palabra) +
                             "' after the first screen: the level's fields come first"
                       : "screen " + std::to_string(pantallas_.size()) + " has more than 12 rows");
    if (palabra == "nivel") return Nivel(resto);
    if (palabra == "texto1") return Texto(0, resto);
    if (palabra == "texto2") return Texto(1, resto);
    if (palabra == "texto3") return Texto(2, resto);
    if (palabra == "suelo") return Lista(suelo_, "suelo", resto);
    if (palabra == "solidas") return Lista(solidas_, "solidas", resto);
    if (palabra == "mortales") return Lista(mortales_, "mortales", resto);
    return Fallo("unknown word '" + std::string(palabra) + "'");
  }

  bool Nivel(std::string_view resto) {
    // fase_ stays 0 until set, which works as "unset" because 0 is rejected below.
    if (fase_) return Fallo("a second 'nivel' line");
    int n = 0;
    const auto r = std::from_chars(resto.data(), resto.data() + resto.size(), n);
    // The whole trimmed rest must be one number in 1..kMaxFase.
    if (resto.empty() || r.ec != std::errc() || r.ptr != resto.data() + resto.size() || n < 1 ||
        n > kMaxFase)
      return Fallo("the level number must be 1.." + std::to_string(kMaxFase) + ", not '" +
                   std::string(resto) + "'");
    fase_ = n;
    lineaNivel_ = linea_;
    return true;
  }

  bool Texto(int i, std::string_view resto) {
    // The rest arrives trimmed, so leading and trailing spaces never reach the text.
    if (textos_[i]) return Fallo("a second 'texto" + std::to_string(i + 1) + "' line");
    if (resto.size() > kBytesTexto)
      return Fallo("a text holds at most 30 characters; this one has " +
                   std::to_string(resto.size()));
    for (const char c : resto)
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126)
        return Fallo("a text holds plain ASCII characters only, not " + Mostrar(c));
    textos_[i] = std::string(resto);
    return true;
  }

  bool Lista(std::optional<std::vector<std::uint8_t>>& lista, const char* nombre,
             std::string_view resto) {
    if (lista) return Fallo(std::string("a second '") + nombre + "' line");
    // An empty list line still makes the list present, which changes what Cabecera writes.
    lista.emplace();
    for (const char c : resto) {
      // Spaces are ignored, so "1 2 A" and "12A" give the same codes; duplicates are kept.
      if (c == ' ' || c == '\t') continue;
      const int codigo = CodigoPieza(c);
      if (codigo < 0) return Fallo("unknown tile character " + Mostrar(c) + " in '" + nombre + "'");
      lista->push_back(static_cast<std::uint8_t>(codigo));
    }
    if (lista->size() > kMaxCodigosLista)
      return Fallo(std::string("'") + nombre + "' holds at most 50 codes; this one has " +
                   std::to_string(lista->size()));
    return true;
  }

  bool Pantalla(std::string_view resto) {
    if (!resto.empty()) return Fallo("'pantalla' stands alone on its line");
    // The world, and so the tile sheet and species a row is checked against, comes from the level
    // number.
    if (!fase_) return Fallo("the 'nivel' line must come before the first screen");
    if (pantallas_.size() == kMaxPantallas) return Fallo("a level holds at most 50 screens");
    pantallas_.push_back({linea_, {}, {}});
    return true;
  }

  bool Fila(std::string_view linea) {
    TPantalla& p = pantallas_.back();
    // The row number comes from the tile bytes so far: after 32 of them this is row 32/16+1 = 3.
    const int fila = static_cast<int>(p.Piezas.size()) / kColumnas + 1;
    const std::string donde =
        "row " + std::to_string(fila) + " of screen " + std::to_string(pantallas_.size());
    const std::vector<std::string_view> campos = Campos(linea);
    // A third field is allowed only as a trailing '#' comment.
    if (campos.size() < 2 || (campos.size() > 2 && campos[2].front() != '#'))
      return Fallo(donde + ": a row is 16 tile characters, a space and 16 object characters");
    if (campos[0].size() != kColumnas || campos[1].size() != kColumnas)
      return Fallo(donde + " has " + std::to_string(campos[0].size()) + " tile and " +
                   std::to_string(campos[1].size()) + " object characters; a row has 16 of each");
    const int mundo = MundoDeFase(fase_);
    for (const char c : campos[0]) {
      const int codigo = CodigoPieza(c);
      if (codigo < 0) return Fallo(donde + ": unknown tile character " + Mostrar(c));
      // Code 0 always passes; other codes must lie on the world's tile sheet.
      if (codigo > PiezasMundo(mundo))
        return Fallo(donde + ": tile " + Mostrar(c) + " is code " + std::to_string(codigo) +
                     ", past world " + std::to_string(mundo) + "'s tile sheet (1.." +
                     std::to_string(PiezasMundo(mundo)) + ")");
      p.Piezas.push_back(static_cast<std::uint8_t>(codigo));
    }
    for (int columna = 1; columna <= kColumnas; ++columna) {
      const char c = campos[1][static_cast<std::size_t>(columna - 1)];
      const TObjeto* o = BuscarObjeto(c);
      if (!o) return Fallo(donde + ": unknown object character " + Mostrar(c));
      if (o->Codigo == kObjetoPuerta) {
        if (const std::string motivo = PuertaFuera(columna, fila); !motivo.empty())
          return Fallo(donde + ": " + motivo);
      }
      // The counters run over the whole level and are raised before the check, so the
      // kMaxRecogidos+1st object fails.
      if (EsRecogible(o->Codigo) && ++recogibles_ > kMaxRecogidos)
        return Fallo(donde + ": a level holds at most " + std::to_string(kMaxRecogidos) +
                     " objects she can take (keys, strawberries, bubbles, hourglasses, coconuts)");
      const TCodigoEnemigo* criatura = CodigoEnemigo(o->Codigo);
      if (criatura && !MundoCargaEspecie(mundo, criatura->Especie))
        return Fallo(donde + ": " + Mostrar(c) + " is a " +
                     std::string(kEspecies[criatura->Especie].Nombre) + ", which world " +
                     std::to_string(mundo) + " does not load");
      // Jefe sets its own reason when it fails.
      if (o->Codigo == kObjetoGrumbolt && !Jefe(donde)) return false;
      if (EsObjetoEnemigo(o->Codigo) && ++enemigos_ > kMaxEnemigos)
        return Fallo(donde + ": a level holds at most 50 creatures");
      if (EsObjetoPlataforma(o->Codigo) && ++plataformas_ > kMaxPlataformas)
        return Fallo(donde + ": a level holds at most 50 platforms");
      p.Objetos.push_back(o->Codigo);
    }
    return true;
  }

  bool Terminar() {
    if (!fase_) {
      linea_ = 1;
      return Fallo("no 'nivel' line");
    }
    if (pantallas_.empty()) return Fallo("the level has no 'pantalla'");
    if (EnRejilla()) {
      linea_ = pantallas_.back().Linea;
      return Fallo(Incompleta());
    }
    // The screen count is checked only once every screen is read, and reported at the boss's line.
    if (lineaJefe_ && !EsperaAlJefe(static_cast<int>(pantallas_.size()))) {
      linea_ = lineaJefe_;
      return Fallo("a boss level has 2 or 15 screens, not " + std::to_string(pantallas_.size()) +
                   ": with any other count he fights before she reaches his screen");
    }
    return true;
  }

  bool Jefe(const std::string& donde) {
    if (fase_ != kFaseJefe)
      return Fallo(donde + ": the boss 'Z' stands only in level " + std::to_string(kFaseJefe) +
                   ", not in level " + std::to_string(fase_));
    if (lineaJefe_)
      return Fallo(donde + ": a second boss; the first stands on line " +
                   std::to_string(lineaJefe_));
    // The boss's line is kept for the screen-count check in Terminar and for a second boss's
    // message.
    lineaJefe_ = linea_;
    return true;
  }

  std::string Incompleta() const {
    // Counts complete rows only.
    return "screen " + std::to_string(pantallas_.size()) + " has " +
           std::to_string(pantallas_.back().Piezas.size() / kColumnas) + " rows; a screen has 12";
  }

  static bool Palabra(std::string_view palabra) {
    // The field names and 'pantalla'; Linea uses this to tell a keyword from a grid row.
    static constexpr std::string_view kPalabras[] = {"nivel", "texto1",  "texto2",   "texto3",
                                                     "suelo", "solidas", "mortales", "pantalla"};
    return std::find(std::begin(kPalabras), std::end(kPalabras), palabra) != std::end(kPalabras);
  }

  void Escribir(TNivelCompilado& nivel) const {
    nivel.Fase = fase_;
    nivel.Fichero = fichero_;
    nivel.LineaNivel = lineaNivel_;
    nivel.Suelo = suelo_.value_or(std::vector<std::uint8_t>());
    nivel.Solidas = solidas_.value_or(std::vector<std::uint8_t>());
    nivel.Mortales = mortales_.value_or(std::vector<std::uint8_t>());
    nivel.Miembros.clear();
    const std::string prefijo = "f" + std::to_string(fase_);
    std::vector<std::uint8_t> lista;
    // The list member goes in first so it stays at index 0, where FormasDe skips it, and is filled
    // at the end; e.g. level 7 with 2 screens gives f7.fas holding "f7_1.pan\r\nf7_2.pan\r\n",
    // then f7_1.pan and f7_2.pan.
    nivel.Miembros.emplace_back(prefijo + ".fas", std::vector<std::uint8_t>());
    for (std::size_t s = 0; s < pantallas_.size(); ++s) {
      const std::string nombre = prefijo + "_" + std::to_string(s + 1) + ".pan";
      lista.insert(lista.end(), nombre.begin(), nombre.end());
      lista.insert(lista.end(), {'\r', '\n'});
      // A screen member is its 192 tile bytes followed by its 192 object bytes.
      std::vector<std::uint8_t> bytes = pantallas_[s].Piezas;
      bytes.insert(bytes.end(), pantallas_[s].Objetos.begin(), pantallas_[s].Objetos.end());
      if (s == 0) Cabecera(bytes);
      nivel.Miembros.emplace_back(nombre, std::move(bytes));
    }
    nivel.Miembros.front().second = std::move(lista);
  }

  // Text fields and code lists of the first screen; lists only as far as the source gives them.
  void Cabecera(std::vector<std::uint8_t>& bytes) const {
    // Three text slots of 30 bytes each; a missing text becomes 30 spaces.
    for (const auto& texto : textos_) {
      const std::string t = texto.value_or("");
      bytes.insert(bytes.end(), t.begin(), t.end());
      bytes.insert(bytes.end(), kBytesTexto - t.size(), ' ');
    }
    // With no list given the header ends after the texts; otherwise ground and solid counts and
    // codes follow, and the deadly ones only when 'mortales' was given; e.g. suelo "12" alone adds
    // the bytes 2, 0, 1, 2.
    if (!suelo_ && !solidas_ && !mortales_) return;
    const std::vector<std::uint8_t> vacia;
    const auto& g = suelo_ ? *suelo_ : vacia;
    const auto& s = solidas_ ? *solidas_ : vacia;
    bytes.push_back(static_cast<std::uint8_t>(g.size()));
    bytes.push_back(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), g.begin(), g.end());
    bytes.insert(bytes.end(), s.begin(), s.end());
    if (!mortales_) return;
    bytes.push_back(static_cast<std::uint8_t>(mortales_->size()));
    bytes.insert(bytes.end(), mortales_->begin(), mortales_->end());
  }

  std::string fichero_;
  int linea_ = 0;
  std::string motivo_;
  int fase_ = 0, lineaNivel_ = 0;
  int lineaJefe_ = 0;  // where the level's boss stands; 0 while it has none
  std::optional<std::string> textos_[3];
  // optional tells an absent list from an empty one, which Cabecera writes differently.
  std::optional<std::vector<std::uint8_t>> suelo_, solidas_, mortales_;
  std::vector<TPantalla> pantallas_;
  // Per-level totals across all screens, checked against the level caps in Fila.
  int enemigos_ = 0, plataformas_ = 0, recogibles_ = 0;
};
}  // namespace

bool CompilarNivel(std::string_view texto, const std::string& fichero, TNivelCompilado& nivel,
                   std::string& error) {
  // A fresh compiler per call, since its state is never reset.
  return TCompilador(fichero).Compilar(texto, nivel, error);
}

bool CompilarFuentes(const std::string& carpeta, const std::string& nombre,
                     std::vector<TNivelCompilado>& niveles, std::string& error) {
  namespace fs = std::filesystem;
  std::vector<fs::path> fuentes;
  std::error_code ec;
  // Only regular .txt files directly in the folder are read; subfolders are not searched.
  for (const auto& entrada : fs::directory_iterator(carpeta, ec))
    if (entrada.is_regular_file() && entrada.path().extension() == ".txt")
      fuentes.push_back(entrada.path());
  if (ec) {
    error = "cannot read the folder " + nombre;
    return false;
  }
  // Sorted paths make compile order and the first reported error the same on every run.
  std::sort(fuentes.begin(), fuentes.end());
  std::map<int, std::string> vistas;  // level number -> "file:line" of its 'nivel' field
  niveles.clear();
  for (const fs::path& fuente : fuentes) {
    const std::string fichero = (fs::path(nombre) / fuente.filename()).string();
    std::ifstream f(fuente, std::ios::binary);
    std::stringstream texto;
    // Inserting no characters sets failbit, so an empty source file is also reported as
    // unreadable.
    if (!(texto << f.rdbuf())) {
      error = "cannot read " + fichero;
      return false;
    }
    TNivelCompilado nivel;
    if (!CompilarNivel(texto.str(), fichero, nivel, error)) return false;
    const std::string donde = nivel.Fichero + ":" + std::to_string(nivel.LineaNivel);
    // A repeated level number is reported at the second file's 'nivel' line, naming where the
    // first stands; `niveles` then holds only the levels compiled before it.
    if (const auto [it, nueva] = vistas.emplace(nivel.Fase, donde); !nueva) {
      error = donde + ": level " + std::to_string(nivel.Fase) + " is also " + it->second;
      return false;
    }
    niveles.push_back(std::move(nivel));
  }
  return true;
}

char CaracterPieza(int codigo) {
  // Inverse of CodigoPieza for 0..61, e.g. 11 gives 'B'; any other code gives 0.
  if (codigo == 0) return '.';
  if (codigo >= 1 && codigo <= 9) return static_cast<char>('0' + codigo);
  if (codigo >= 10 && codigo <= 35) return static_cast<char>('A' + codigo - 10);
  if (codigo >= 36 && codigo <= 61) return static_cast<char>('a' + codigo - 36);
  return 0;
}

char CaracterObjeto(int codigo) {
  // The first character with that code in kObjetos; 0 when none has it.
  for (const TObjeto& o : kObjetos)
    if (o.Codigo == codigo) return o.Caracter;
  return 0;
}
