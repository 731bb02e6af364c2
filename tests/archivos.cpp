/*
 * Tests the game's encrypted archives from end to end. Members are packed by EscribirArchivoZip or
 * ConstruirArchivoZip, or by the zip and 7z command-line tools, then opened with AbrirArchivo and
 * pulled out with ExtraerFichero into the archive's one shared memory stream, which CargarImagen
 * and CargarEfecto also fill. The ArchivosZip fixture points RutaEjecutable at a temporary folder,
 * so archive names resolve there. It also records messages instead of showing a window, so
 * MensajesMostrados can be checked. Fault cases run in a death-test child and must end with exit
 * code 1 and the expected text on standard error. The last tests check how CitarNombre quotes
 * names, how RutaSistema turns backslashes into slashes, and the fallback window used when SDL's
 * message box cannot open.
 */
#include "engine/archivos.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <ctime>
#include <functional>

#include "engine/plataforma.h"
#include "engine/sprite.h"
#include "engine/video.h"
#include "tests/imagen_memoria.h"
#include "tests/temporal.h"

namespace {
// The one password every packed archive uses unless a test passes another.
constexpr const char* kClave = "prueba-de-clave";

// Copies the string byte for byte, so text and member contents compare directly.
std::vector<std::uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// Members that deflate well, that do not, an empty one and one that is only stored.
TMiembros MiembrosDePrueba() {
  std::string texto, ruido;
  // Three hundred nearly identical lines, which deflate well.
  for (int i = 0; i < 300; ++i) texto += "linea " + std::to_string(i) + " del nivel\n";
  std::uint32_t x = 12345;
  // Each step advances a fixed-seed generator and keeps the top byte of its state. The 777 bytes
  // look random yet are the same on every run, which the byte-for-byte repeat test needs.
  for (int i = 0; i < 777; ++i) ruido += static_cast<char>((x = x * 1103515245 + 12345) >> 24);
  return {{"a.txt", Bytes(texto)},
          {"ruido.bin", Bytes(ruido)},
          {"vacio", {}},
          {"corto.wav", Bytes("RIFF")}};
}

// Hides the tool's output and returns std::system's status, so callers treat 0 as success.
int Ejecutar(const std::string& orden) {
  return std::system((orden + " >/dev/null 2>&1").c_str());
}

// GIVEN a game folder of its own holding archives made for the test.
class ArchivosZip : public ::testing::Test {
 protected:
  // Saves the real game folder and points it at the temporary one. MensajesSinVentana(true) keeps
  // fault messages in the recorded list instead of a window.
  void SetUp() override {
    ruta_ = RutaEjecutable;
    RutaEjecutable = dir_.Ruta();
    MensajesSinVentana(true);
  }
  // Restores the folder so later tests resolve paths as before.
  void TearDown() override { RutaEjecutable = ruta_; }

  void Empaquetar(const std::string& nombre, const TMiembros& miembros,
                  const std::string& clave = kClave) const {
    std::string error;
    // Creates the parent folders first, so nested names like "gfcs/juego.gfcs" can be packed.
    std::filesystem::create_directories(std::filesystem::path(dir_.Ruta() + nombre).parent_path());
    ASSERT_TRUE(EscribirArchivoZip(dir_.Ruta() + nombre, miembros, clave, error)) << error;
  }
  // The same members packed by an outside tool; `orden` gets the archive and the files.
  void EmpaquetarCon(const std::string& orden, const std::string& nombre,
                     const TMiembros& miembros) const {
    // Members are written into a per-archive folder, fuentes-<name>/, and the tool runs from
    // there, so the archive stores bare member names rather than paths.
    const std::string fuentes = dir_.Ruta() + "fuentes-" + nombre + "/";
    std::filesystem::create_directories(fuentes);
    std::string ficheros;
    for (const auto& [m, bytes] : miembros) {
      dir_.Escribir("fuentes-" + nombre + "/" + m, std::string(bytes.begin(), bytes.end()));
      ficheros += " " + m;
    }
    // Needs the tool on the PATH. Any non-zero status fails the test and names the command.
    ASSERT_EQ(Ejecutar("cd " + fuentes + " && " + orden + " " + dir_.Ruta() + nombre + ficheros), 0)
        << orden;
  }

  TCarpetaTemporal dir_;
  std::string ruta_;
};
}  // namespace

TEST_F(ArchivosZip, MembersReadBackWhicheverToolAndEncryptionMadeThem) {
  const TMiembros miembros = MiembrosDePrueba();
  Empaquetar("propio.gfcs", miembros);
  // -P gives zip's own password encryption, and with -0 the members are only stored.
  const std::string p = std::string(" -P ") + kClave;
  EmpaquetarCon("zip -q" + p, "zip.gfcs", miembros);
  EmpaquetarCon("zip -q -0" + p, "zip0.gfcs", miembros);
  // 7z writes zip format (-tzip) with AES-256, and -mx0 stores the members without compression.
  const std::string aes = " -tzip -mem=AES256 -p" + std::string(kClave);
  EmpaquetarCon("7z a" + aes, "7z.gfcs", miembros);
  EmpaquetarCon("7z a -mx0" + aes, "7z0.gfcs", miembros);
  EmpaquetarCon("7z a -mem=AES128" + aes, "7z128.gfcs", miembros);
  for (const char* nombre :
       {"propio.gfcs", "zip.gfcs", "zip0.gfcs", "7z.gfcs", "7z0.gfcs", "7z128.gfcs"}) {
    SCOPED_TRACE(nombre);
    auto archivo = AbrirArchivo(nombre, kClave);
    for (const auto& [m, bytes] : miembros) {
      SCOPED_TRACE(m);
      // Moving the position to 3 first shows that each extraction rewinds the stream to 0.
      archivo->Flujo.Posicion = 3;
      TFlujoMemoria& flujo = ExtraerFichero(*archivo, m);
      EXPECT_EQ(flujo.Datos, bytes);
      EXPECT_EQ(flujo.Posicion, 0u);
    }
    // An upper-case name still finds "a.txt", so member lookup ignores case.
    EXPECT_EQ(ExtraerFichero(*archivo, "A.TXT").Datos, miembros.at("a.txt"));
  }
  // No archive or member may have raised a message.
  EXPECT_TRUE(MensajesMostrados().empty());
}

TEST_F(ArchivosZip, OneStreamServesSeveralMembersInARow) {
  const auto grande = CodificarPNG(40, 30, [](int, int) { return TPixelPrueba{200, 0, 0, 255}; });
  const auto chica = CodificarPNG(8, 4, [](int, int) { return TPixelPrueba{0, 0, 200, 255}; });
  ASSERT_GT(grande.size(), chica.size());
  // The archive sits in a subfolder and is opened below with a backslash in its name.
  Empaquetar("gfcs/juego.gfcs",
             {{"grande.png", grande}, {"chica.png", chica}, {"salto.wav", Bytes("RIFF-salto")}});
  // Clears messages so only those from this load are checked.
  BorrarMensajesMostrados();
  auto archivo = AbrirArchivo("gfcs\\juego.gfcs", kClave);
  // Both sprites start with 16 by 8 frames. The fixed one must keep them, and the animated one
  // must take the 32 by 16 passed when it is loaded.
  TSprite fijo("Fijo", false, 64, 32, 16, 8), animado("Animado", true, 64, 32, 16, 8);

  CargarImagen(*archivo, "grande.png", &fijo, false, 32, 32);
  // After each load the shared stream holds exactly the member just read, so each load replaced
  // the previous bytes.
  EXPECT_EQ(archivo->Flujo.Datos, grande);
  EXPECT_FALSE(fijo.Animado);
  EXPECT_EQ(fijo.AnchoFrame, 16);
  EXPECT_EQ(fijo.AltoFrame, 8);

  CargarImagen(*archivo, "chica.png", &animado, true, 32, 16);
  EXPECT_EQ(archivo->Flujo.Datos, chica);
  EXPECT_TRUE(animado.Animado);
  EXPECT_EQ(animado.AnchoFrame, 32);
  EXPECT_EQ(animado.AltoFrame, 16);
  // Each sprite decoded its own picture.
  ASSERT_TRUE(fijo.Imagen && animado.Imagen);
  EXPECT_EQ(fijo.Imagen->w, 40);
  EXPECT_EQ(animado.Imagen->w, 8);
  // Red 200 in the big image's first byte and blue 200 in the small image's third byte show that
  // neither sprite got the other's pixels.
  EXPECT_EQ(static_cast<std::uint8_t*>(fijo.Imagen->pixels)[0], 200);
  EXPECT_EQ(static_cast<std::uint8_t*>(animado.Imagen->pixels)[2], 200);
  EXPECT_TRUE(MensajesMostrados().empty());

  CargarEfecto(*archivo, "salto.wav", 3);
  EXPECT_EQ(archivo->Flujo.Datos, Bytes("RIFF-salto"));
  char cabecera[4] = {};
  // Reading 4 bytes moves the position to 4, and the next extraction of another member starts
  // again at 0.
  ASSERT_EQ(ExtraerFichero(*archivo, "grande.png").Leer(cabecera, 4), 4u);
  EXPECT_EQ(archivo->Flujo.Posicion, 4u);
  EXPECT_EQ(ExtraerFichero(*archivo, "chica.png").Posicion, 0u);
}

TEST_F(ArchivosZip, PackingTheSameMembersTwiceGivesTheSameBytes) {
  const TMiembros miembros = MiembrosDePrueba();
  std::vector<std::uint8_t> uno, dos, otraClave;
  std::string error;
  ASSERT_TRUE(ConstruirArchivoZip(miembros, kClave, uno, error));
  ASSERT_TRUE(ConstruirArchivoZip(miembros, kClave, dos, error));
  ASSERT_TRUE(ConstruirArchivoZip(miembros, "otra", otraClave, error));
  // The same members and password give identical bytes, and another password gives different
  // bytes.
  EXPECT_EQ(uno, dos);
  EXPECT_NE(uno, otraClave);
  Empaquetar("a.gfcs", miembros);
  // The file EscribirArchivoZip writes holds exactly the bytes ConstruirArchivoZip builds.
  EXPECT_EQ(Bytes(dir_.Leer("a.gfcs")), uno);
}

// Outside readers check the format, the encryption strength and the authentication code.
TEST_F(ArchivosZip, PackedArchivesAreWinZipAes256ThatOtherReadersOpen) {
  const TMiembros miembros = MiembrosDePrueba();
  Empaquetar("a.zip", miembros);
  const std::string ruta = dir_.Ruta() + "a.zip";

  std::tm enero1980{};  // DOS times are local times
  // tm_year counts from 1900, so 80 is 1980. tm_isdst of -1 lets mktime decide on daylight saving.
  enero1980.tm_year = 80, enero1980.tm_mday = 1, enero1980.tm_isdst = -1;
  int codigo = 0;
  // ZIP_CHECKCONS makes libzip run extra consistency checks on open, so a malformed directory
  // fails here.
  zip_t* zip = zip_open(ruta.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo);
  ASSERT_NE(zip, nullptr) << codigo;
  ASSERT_EQ(zip_get_num_entries(zip, 0), static_cast<zip_int64_t>(miembros.size()));
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st), 0);
    EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256) << st.name;
    // Every entry carries the fixed 1 January 1980 time rather than the moment of packing, which
    // repeatable bytes need.
    EXPECT_EQ(st.mtime, std::mktime(&enero1980)) << st.name;
  }
  zip_discard(zip);

  // 7z must accept the right password and reject a wrong one.
  EXPECT_EQ(Ejecutar("7z t -p" + std::string(kClave) + " " + ruta), 0);
  EXPECT_NE(Ejecutar("7z t -pwrong " + ruta), 0);
  const std::string salida = dir_.Ruta() + "extraido/";
  ASSERT_EQ(Ejecutar("7z x -o" + salida + " -p" + std::string(kClave) + " " + ruta), 0);
  for (const auto& [m, bytes] : miembros) EXPECT_EQ(Bytes(dir_.Leer("extraido/" + m)), bytes) << m;
}

TEST_F(ArchivosZip, EveryArchiveFaultEndsTheProgramWithAMessage) {
  const TMiembros miembros = MiembrosDePrueba();
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(ConstruirArchivoZip(miembros, kClave, bytes, error));
  const std::string archivo(bytes.begin(), bytes.end());
  // First member "a.txt": a local header of 30 bytes, its name, the 11-byte AES field, the
  // salt and the verifier come before its data.
  std::string tocado = archivo;
  // 30 + 5 (the length of "a.txt") + 11 + 18 = 64 bytes come before the data. This flips one bit
  // 40 bytes into a.txt's encrypted data, which the authentication code must catch.
  tocado[30 + 5 + 11 + 18 + 40] ^= 0x20;
  dir_.Escribir("basura.gfcs", "esto no es un zip");
  // Keeps the first two thirds, cutting off the end of the archive.
  dir_.Escribir("cortado.gfcs", archivo.substr(0, archivo.size() * 2 / 3));
  dir_.Escribir("tocado.gfcs", tocado);
  Empaquetar("otra.gfcs", miembros, "otra clave");
  // zip's own encryption with another password, so both kinds of encryption must report a wrong
  // password.
  EmpaquetarCon("zip -q -P otra", "zipotra.gfcs", miembros);
  Empaquetar("bueno.gfcs", miembros);

  struct Caso {
    const char* archivo;
    const char* miembro;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"no-existe.gfcs", "a.txt", "no-existe\\.gfcs: el archivo no existe"},
      {"basura.gfcs", "a.txt", "basura\\.gfcs: el archivo est.* da"},
      {"cortado.gfcs", "a.txt", "cortado\\.gfcs: el archivo est.* da"},
      {"otra.gfcs", "a.txt", "otra\\.gfcs, miembro .a\\.txt.: la contrase.* no es correcta"},
      {"zipotra.gfcs", "a.txt", "zipotra\\.gfcs, miembro .a\\.txt.: .*contrase.* no es correcta"},
      {"tocado.gfcs", "a.txt", "tocado\\.gfcs, miembro .a\\.txt.: los datos est.* da.*ados"},
      {"bueno.gfcs", "b.txt",
       "bueno\\.gfcs, miembro .b\\.txt.: el archivo no contiene ese miembro"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    // Each case runs in a child process, and reaching std::exit(0) would mean no fault was
    // reported. In the patterns, .* spans the letters they leave out.
    EXPECT_EXIT(
        {
          auto a = AbrirArchivo(c.archivo, kClave);
          ExtraerFichero(*a, c.miembro);
          std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        std::string("Error al cargar el archivo comprimido .*") + c.mensaje);
  }
}

TEST(Mensajes, NamesReadFromFilesAreQuotedShortAndFreeOfControlBytes) {
  // 1 << 20 is 1048576 bytes, the count the quoted form must report.
  const std::string largo(1 << 20, 'x');
  const struct {
    std::string Nombre, Citado;
  } casos[] = {
      {"f7_1.pan", "\"f7_1.pan\""},
      {"a\x1b[31mb\x7f\t", "\"a\\x1B[31mb\\x7F\\x09\""},
      {largo, "\"" + std::string(64, 'x') + "...\" (1048576 bytes)"},
      {std::string(64, 'y'), "\"" + std::string(64, 'y') + "\""},
  };
  // Printable bytes stay, and the others become \xNN in upper-case hex (ESC to \x1B, tab to \x09).
  // A name longer than 64 bytes is cut after 64 with "..." and its full length, while exactly 64
  // bytes stays whole.
  for (const auto& c : casos) EXPECT_EQ(CitarNombre(c.Nombre), c.Citado);
}

TEST_F(ArchivosZip, AMissingMemberWithAHugeOrControlNameGivesAShortCleanMessage) {
  Empaquetar("bueno.gfcs", MiembrosDePrueba());
  // The name is the 5-byte escape sequence plus 1048576 'z' bytes. The message must report 1048581
  // bytes, show the escape as \x1B and cut the rest short.
  const std::string nombre = "\x1b[31m" + std::string(1 << 20, 'z');
  EXPECT_EXIT(
      {
        auto a = AbrirArchivo("bueno.gfcs", kClave);
        ExtraerFichero(*a, nombre);
        std::exit(0);
      },
      ::testing::ExitedWithCode(1),
      "bueno\\.gfcs, miembro .\\\\x1B\\[31mzzz+\\.\\.\\.. \\(1048581 bytes\\): el archivo no "
      "contiene ese miembro\\.\n$");
}

TEST_F(ArchivosZip, AGameFolderWhoseNameHoldsABackslashOpensItsArchives) {
  const struct {
    std::string Ruta, Sistema;
  } casos[] = {
      {"/juegos/mi\\juego/gfcs\\juego.gfcs", "/juegos/mi\\juego/gfcs/juego.gfcs"},
      {"/juegos/mi\\juego/", "/juegos/mi\\juego/"},
      {"/juegos/tobolino/msc\\mapa.dat", "/juegos/tobolino/msc/mapa.dat"},
      {"gfcs\\juego.gfcs", "gfcs/juego.gfcs"},
  };
  // In every case only the backslashes after the last forward slash turn into slashes, so a
  // backslash inside a folder name survives.
  for (const auto& c : casos) EXPECT_EQ(RutaSistema(c.Ruta), c.Sistema);

  // The game folder itself has a backslash in its name, and the archive below it is opened with a
  // backslash-separated name.
  Empaquetar("mi\\juego/gfcs/juego.gfcs", MiembrosDePrueba());
  RutaEjecutable = dir_.Ruta() + "mi\\juego/";
  // Exit code 2 would mean the member came back empty. Exit code 0 shows the archive opened from
  // that folder.
  EXPECT_EXIT(
      {
        auto a = AbrirArchivo("gfcs\\juego.gfcs", kClave);
        std::exit(ExtraerFichero(*a, "a.txt").Datos.empty() ? 2 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

namespace {
// Records every text passed to the second-chance window, for the test to compare.
std::vector<std::string> respaldados;
bool Respaldar(const std::string& texto) {
  respaldados.push_back(texto);
  return true;
}
}  // namespace

TEST(Mensajes, WhenSdlsBoxCannotShowTheSecondChanceWindowDoesAndStandardErrorKeepsIt) {
  // A display no box can open: SDL's fails, and the second-chance window is asked.
  const char* display = std::getenv("DISPLAY");
  const std::string antes = display ? display : "";
  // ":4321" names a display that no box can open, so SDL's message box fails.
  setenv("DISPLAY", ":4321", 1);
  // Turns windows back on so MostrarMensaje tries SDL's box at all.
  MensajesSinVentana(false);
  UsarMensajeRespaldo(Respaldar);
  respaldados.clear();
  ::testing::internal::CaptureStderr();
  MostrarMensaje("Error al cargar el archivo comprimido x.gfcs: el archivo no existe.");
  const std::string errores = ::testing::internal::GetCapturedStderr();
  // Unhooks the fallback and goes back to recorded messages, so later tests see the usual setup.
  UsarMensajeRespaldo(nullptr);
  MensajesSinVentana(true);
  // Puts DISPLAY back as it was, or removes it if it was unset before.
  if (display)
    setenv("DISPLAY", antes.c_str(), 1);
  else
    unsetenv("DISPLAY");
  EXPECT_EQ(respaldados,
            std::vector<std::string>{
                "Error al cargar el archivo comprimido x.gfcs: el archivo no existe."});
  EXPECT_NE(errores.find("x.gfcs: el archivo no existe."), std::string::npos) << errores;
}
