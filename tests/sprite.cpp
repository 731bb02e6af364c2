/*
 * Tests how TSprite draws through the recording video backend: picking frames from sheets, cutting
 * textures with offsets, scaling, magenta transparency, depth order and blending, splitting a
 * full-screen background, texture limits and release, undecodable pictures, and the mouse cursor.
 * Each test encodes a PNG in memory from a pixel function and loads it into a sprite. It then cuts
 * textures with AgregarTextura, draws, and either inspects the recorded triangles or paints the
 * frame to an RGBA image and samples its pixels. Textures are indexed from 1. The fixture starts
 * recording and zeroes the global depth Profundidad before each test, and Pintar clears both again
 * after painting.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/pantallas.h"
#include "engine/grabadora.h"
#include "engine/plataforma.h"
#include "engine/raton.h"
#include "engine/video.h"
#include "tests/imagen_memoria.h"

namespace {

constexpr TPixelPrueba kRojo{255, 0, 0, 255}, kVerde{0, 255, 0, 255}, kAzul{0, 0, 255, 255},
    kBlanco{255, 255, 255, 255}, kGris{128, 128, 128, 255}, kMagenta{255, 0, 255, 255},
    kNegro{0, 0, 0, 255};

TPixelPrueba Columnas(int x, const std::vector<TPixelPrueba>& colores, int ancho) {
  // Colours run in vertical bands ancho pixels wide and repeat through the list; with a width of
  // 88, x = 180 falls in band 2.
  return colores[static_cast<std::size_t>(x / ancho) % colores.size()];
}

// Headless drawing on the recording backend; each test paints what it drew.
class Sprites : public ::testing::Test {
 protected:
  void SetUp() override {
    MensajesSinVentana(true);
    BorrarMensajesMostrados();
    IniciarVideoGrabado();
    // Each drawn sprite raises Profundidad, so every test starts it at 0.
    Profundidad = 0.0;
  }
  void TearDown() override { FijarGraficos(nullptr); }

  static std::unique_ptr<TSprite> Cargar(const std::string& nombre, bool animado, int ancho,
                                         int alto, int anchoFrame, int altoFrame,
                                         const std::function<TPixelPrueba(int, int)>& pixel,
                                         bool conAlfa = true) {
    auto s = std::make_unique<TSprite>(nombre, animado, ancho, alto, anchoFrame, altoFrame);
    // conAlfa chooses whether the encoded PNG carries an alpha channel.
    const std::vector<std::uint8_t> png = CodificarPNG(ancho, alto, pixel, conAlfa);
    s->AsignarImagen(LectorMemoria(png));
    return s;
  }
  // Presents what was drawn since the last clear and paints it.
  static TImagenRGBA Pintar() {
    Grabadora()->Presentar();
    TImagenRGBA imagen = Grabadora()->Pintar();
    // Clearing the recording and the depth lets the next draw in the same test start from an empty
    // frame.
    Grabadora()->Borrar();
    Profundidad = 0.0;
    return imagen;
  }
  static TPixelPrueba En(const TImagenRGBA& imagen, int x, int y) {
    // Four bytes per pixel, with rows stored one after another.
    const std::uint8_t* p = &imagen.Pixeles[(static_cast<std::size_t>(y) * imagen.Ancho + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static TPixelPrueba Texel(const TSprite& s, int textura, int x, int y) {
    // Reads the pixels uploaded for the sprite's texture, looked up through its texture id in the
    // recorder.
    const TImagenRGBA* t = Grabadora()->Textura(s.Texturas[textura]->IdTextura);
    const std::uint8_t* p = &t->Pixeles[(static_cast<std::size_t>(y) * t->Ancho + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(Sprites, SheetFramesAreChosenByFrameAndByChosenTexture) {
  const std::vector<TPixelPrueba> colores{kRojo, kVerde, kAzul};
  auto pixel = [&](int x, int) { return Columnas(x, colores, 88); };
  // One texture cut at the third frame of three 88 x 73 frames.
  auto cortada = Cargar("cortada", true, 264, 73, 88, 73, pixel);
  // A single texture cut from x = 176, two frames in, which is where the blue band starts.
  cortada->AgregarTextura(176, 0, 128, 128, 0, 0, 88, 73);
  // One frame per texture: the region is the frame.
  auto porTextura = Cargar("porTextura", true, 264, 73, 88, 73, pixel);
  for (int k = 0; k < 3; ++k) porTextura->AgregarTextura(88 * k, 0, 128, 128, 0, 0, 88, 73);

  struct Caso {
    TSprite* sprite;
    int frameX, elegida;
    TPixelPrueba color;
  } casos[] = {
      {cortada.get(), 0, 1, kAzul},     {porTextura.get(), 0, 0, kRojo},
      {porTextura.get(), 0, 2, kVerde}, {porTextura.get(), 0, 3, kAzul},
      {porTextura.get(), 2, 1, kAzul},  // a column past the first texture's row
  };
  // For cortada, the one texture's region is drawn whatever the frame. For porTextura,
  // TexturaElegida picks the texture, with 0 drawing the first like 1. FrameX 2 on texture 1 moves
  // two textures on, because each region holds only one frame.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sprite->Nombre + " frame " + std::to_string(c.frameX) + " texture " +
                 std::to_string(c.elegida));
    c.sprite->X = 100;
    c.sprite->Y = 50;
    c.sprite->FrameX = c.frameX;
    c.sprite->TexturaElegida = c.elegida;
    c.sprite->Dibujar();
    const TImagenRGBA img = Pintar();
    EXPECT_EQ(En(img, 100, 50), c.color);
    EXPECT_EQ(En(img, 187, 122), c.color);  // the frame's last pixel
    EXPECT_EQ(En(img, 188, 50), kNegro);    // nothing of the texture beyond the frame
    EXPECT_EQ(En(img, 100, 123), kNegro);
  }
}

TEST_F(Sprites, SheetCellAndTextureFollowTheFirstTexturesLayout) {
  // Frames of 32 x 32, two by two in the first texture's 64 x 64 region.
  auto hoja = Cargar("hoja", true, 256, 64, 32, 32, [](int, int) { return kBlanco; });
  // Each 64 by 64 region holds a 2 by 2 block of 32-pixel frames, so texture coordinates step by
  // 0.5 per cell.
  for (int k = 0; k < 4; ++k) hoja->AgregarTextura(64 * k, 0, 64, 64, 0, 0, 64, 64);
  auto estrecha = Cargar("estrecha", true, 64, 64, 32, 32, [](int, int) { return kBlanco; });
  estrecha->AgregarTextura(0, 0, 64, 64, 0, 0, 16, 16);  // no whole frame fits

  struct Caso {
    TSprite* sprite;
    int frameX, frameY, elegida;
    int textura, columna, fila;
  } casos[] = {
      {hoja.get(), 1, 1, 0, 1, 1, 1},     {hoja.get(), 0, 0, 3, 3, 0, 0},
      {hoja.get(), 3, 0, 1, 2, 1, 0},     {hoja.get(), 0, 5, 1, 3, 0, 1},
      {hoja.get(), 4, 2, 1, 2, 0, 0},  // both past the layout: the row decides the texture
      {estrecha.get(), 3, 2, 4, 1, 0, 0},
  };
  // Expected cells follow from two frames per row and column. Frame (3, 0) on texture 1 carries
  // one texture on, to texture 2 column 1, and frame (0, 5) carries two, to texture 3 row 1. When
  // both overflow, as in (4, 2), only the row's carry is used. The narrow sprite's region fits no
  // frame, so it draws cell (0, 0) of its single texture.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sprite->Nombre + " " + std::to_string(c.frameX) + "," +
                 std::to_string(c.frameY) + " texture " + std::to_string(c.elegida));
    c.sprite->FrameX = c.frameX;
    c.sprite->FrameY = c.frameY;
    c.sprite->TexturaElegida = c.elegida;
    Grabadora()->Borrar();
    c.sprite->Dibujar();
    EXPECT_EQ(c.sprite->TexturaDibujo, c.textura);
    const std::vector<TDibujoGrabado>& d = Grabadora()->FrameActual();
    // One texture draw is recorded as two triangles.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Textura, c.sprite->Texturas[c.textura]->IdTextura);
    // The quad's top-left corner samples the cell's top-left; its far corner one frame further.
    EXPECT_FLOAT_EQ(d[0].V[1].U, c.columna * 0.5f);
    EXPECT_FLOAT_EQ(d[0].V[1].V, c.fila * 0.5f);
    EXPECT_FLOAT_EQ(d[1].V[2].U, c.columna * 0.5f + 0.5f);
    EXPECT_FLOAT_EQ(d[1].V[2].V, c.fila * 0.5f + 0.5f);
  }
}

TEST_F(Sprites, TexturaDibujoDrawsOneTextureOrAllAtTheirOffsets) {
  const std::vector<TPixelPrueba> colores{kRojo, kVerde, kAzul, kBlanco};
  auto s =
      Cargar("piezas", false, 128, 32, 0, 0, [&](int x, int) { return Columnas(x, colores, 32); });
  // Each texture is cut from its own 32-pixel band and placed 40k right and 10k down from the
  // sprite.
  for (int k = 0; k < 4; ++k) s->AgregarTextura(32 * k, 0, 32, 32, 40 * k, 10 * k, 32, 32);
  s->X = 20;
  s->Y = 30;

  // A nonzero TexturaDibujo draws only that texture, here the third, blue one at offset (80, 20);
  // 0 draws them all.
  s->TexturaDibujo = 3;
  s->Dibujar();
  ASSERT_EQ(Grabadora()->FrameActual().size(), 2u);
  TImagenRGBA img = Pintar();
  EXPECT_EQ(En(img, 20 + 80, 30 + 20), kAzul);
  EXPECT_EQ(En(img, 20, 30), kNegro);
  EXPECT_EQ(En(img, 20 + 120, 30 + 30), kNegro);

  s->TexturaDibujo = 0;
  s->Dibujar();
  img = Pintar();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(En(img, 20 + 40 * k, 30 + 10 * k), colores[k]) << k;
    EXPECT_EQ(En(img, 20 + 40 * k + 31, 30 + 10 * k + 31), colores[k]) << k;
  }
}

TEST_F(Sprites, ScaleShrinksTheQuadTowardItsTopLeftCorner) {
  auto s = Cargar("boton", false, 64, 64, 0, 0, [](int, int) { return kBlanco; });
  s->AgregarTextura(0, 0, 64, 64, 10, 20, 64, 64);
  s->X = 100;
  s->Y = 50;
  s->EscalaX = s->EscalaY = 0.61;
  s->Dibujar();
  const std::vector<TDibujoGrabado>& d = Grabadora()->FrameActual();
  ASSERT_EQ(d.size(), 2u);
  const float lado = static_cast<float>(64 * 0.61);
  EXPECT_FLOAT_EQ(d[0].V[1].X, 110);  // top-left corner stays at X + DesplX, Y + DesplY
  // Recorded Y is flipped against the 480-pixel picture height, so screen row 70 becomes 410.
  EXPECT_FLOAT_EQ(d[0].V[1].Y, 480 - 70);
  EXPECT_FLOAT_EQ(d[1].V[2].X, 110 + lado);
  EXPECT_FLOAT_EQ(d[1].V[2].Y, 480 - 70 - lado);
  const TImagenRGBA img = Pintar();
  EXPECT_EQ(En(img, 110, 70), kBlanco);
  EXPECT_EQ(En(img, 148, 108), kBlanco);  // 39.04 pixels wide and high
  // 64 × 0.61 is 39.04, so the quad ends at 149.04 and column 149 is past its edge.
  EXPECT_EQ(En(img, 149, 70), kNegro);
  EXPECT_EQ(En(img, 110, 109), kNegro);
  EXPECT_EQ(En(img, 109, 69), kNegro);
}

TEST_F(Sprites, TexturePixelsKeepAlphaDropMagentaAndStayClearOutsideThePicture) {
  // Columns: magenta, half-transparent red, magenta at alpha 77, opaque green.
  auto pixel = [](int x, int) {
    // Bands are 8 pixels wide.
    const TPixelPrueba c[] = {kMagenta, {255, 0, 0, 128}, {255, 0, 255, 77}, kVerde};
    return c[x / 8];
  };
  auto conAlfa = Cargar("alfa", false, 32, 16, 0, 0, pixel);
  auto sinAlfa = Cargar("opaca", false, 32, 16, 0, 0, pixel, false);
  auto conservada = std::make_unique<TSprite>("conservada", false, 32, 16, 0, 0);
  conservada->Transparente = false;  // decoded after the flag was cleared: magenta stays
  const std::vector<std::uint8_t> png = CodificarPNG(32, 16, pixel);
  conservada->AsignarImagen(LectorMemoria(png));
  // Cut from (-8, 0): the picture's column x lands at x + 8.
  for (TSprite* s : {conAlfa.get(), sinAlfa.get(), conservada.get()})
    s->AgregarTextura(-8, 0, 64, 32, 0, 0, 64, 32);

  // Once decoded, the magenta pixels of a transparent sprite turn fully clear whatever their
  // alpha, and texels outside the picture stay clear. A PNG without alpha makes the red fully
  // opaque.
  const TPixelPrueba transparente{0, 0, 0, 0};
  struct Caso {
    TSprite* sprite;
    int x, y;
    TPixelPrueba texel;
  } casos[] = {
      {conAlfa.get(), 8, 0, transparente},          {conAlfa.get(), 16, 0, {255, 0, 0, 128}},
      {conAlfa.get(), 24, 0, transparente},         {conAlfa.get(), 39, 15, kVerde},
      {conAlfa.get(), 0, 0, transparente},          {conAlfa.get(), 40, 0, transparente},
      {conAlfa.get(), 8, 16, transparente},         {sinAlfa.get(), 8, 0, transparente},
      {sinAlfa.get(), 16, 0, {255, 0, 0, 255}},     {sinAlfa.get(), 39, 0, kVerde},
      {sinAlfa.get(), 63, 31, transparente},        {conservada.get(), 8, 0, kMagenta},
      {conservada.get(), 24, 0, {255, 0, 255, 77}},
  };
  // Texel x is picture x plus 8, so texel 8 is the magenta band, 16 the red, 24 the faded magenta
  // and 39 the last green column. Texels 0 and 40, and row 16, lie outside the picture.
  for (const Caso& c : casos) {
    EXPECT_EQ(Texel(*c.sprite, 1, c.x, c.y), c.texel)
        << c.sprite->Nombre << " " << c.x << "," << c.y;
  }
  // Ancho and Alto keep the picture's size, not the texture's.
  EXPECT_EQ(conAlfa->Ancho, 32);
  EXPECT_EQ(conAlfa->Alto, 16);
}

TEST_F(Sprites, MagentaIsSeeThroughWhenTransparentAndBlackAsABackground) {
  auto fondo = Cargar("gris", false, 64, 64, 0, 0, [](int, int) { return kGris; });
  fondo->AgregarTextura(0, 0, 64, 64, 0, 0, 64, 64);
  fondo->Transparente = false;
  auto mitad = [](int x, int) { return x < 32 ? kMagenta : kBlanco; };
  auto llave = Cargar("llave", false, 64, 64, 0, 0, mitad);
  llave->AgregarTextura(0, 0, 64, 64, 0, 0, 64, 64);
  auto tarde = std::make_unique<TSprite>("tarde", false, 64, 64, 0, 0);
  tarde->Transparente = false;
  tarde->AsignarImagen(LectorMemoria(CodificarPNG(64, 64, mitad)));
  tarde->AgregarTextura(0, 0, 64, 64, 0, 0, 64, 64);

  struct Caso {
    TSprite* sprite;
    bool transparente;
    TPixelPrueba agujero;
  } casos[] = {
      {llave.get(), true, kGris}, {llave.get(), false, kNegro}, {tarde.get(), false, kMagenta}};
  // The hole at (10, 10) shows the grey background while the key sprite is transparent. With
  // Transparente cleared after decoding, the already-cleared magenta draws as black. Cleared
  // before decoding, the magenta is kept and drawn.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sprite->Nombre);
    fondo->Dibujar();
    c.sprite->Transparente = c.transparente;
    c.sprite->Dibujar();
    const TImagenRGBA img = Pintar();
    EXPECT_EQ(En(img, 10, 10), c.agujero);
    EXPECT_EQ(En(img, 50, 10), kBlanco);
  }
}

TEST_F(Sprites, LaterSpritesCoverEarlierOnesAndTheCurtainIsNeverBlended) {
  auto rojo = Cargar("rojo", false, 32, 32, 0, 0, [](int, int) { return kRojo; });
  auto azul = Cargar("azul", false, 32, 32, 0, 0, [](int, int) { return kAzul; });
  for (TSprite* s : {rojo.get(), azul.get()}) s->AgregarTextura(0, 0, 32, 32, 0, 0, 32, 32);
  azul->X = azul->Y = 16;

  for (bool rojoPrimero : {true, false}) {
    TSprite* primero = rojoPrimero ? rojo.get() : azul.get();
    TSprite* segundo = rojoPrimero ? azul.get() : rojo.get();
    primero->Dibujar();
    segundo->Dibujar();
    // Each of the two draws raised the depth by 0.01.
    EXPECT_DOUBLE_EQ(Profundidad, 0.02);
    const std::vector<TDibujoGrabado>& d = Grabadora()->FrameActual();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_TRUE(d[0].Mezcla);
    // The second sprite's triangles sit at depth 0.01, and in either order the later sprite covers
    // the overlap at (20, 20).
    EXPECT_FLOAT_EQ(d[3].V[0].Z, 0.01f);
    const TImagenRGBA img = Pintar();
    EXPECT_EQ(En(img, 20, 20), rojoPrimero ? kAzul : kRojo);
  }
  // A sprite leaves blending as it set it; the curtain that follows sets its own.
  rojo->Dibujar();
  EXPECT_TRUE(Grabadora()->FrameActual().back().Mezcla);
  DibujarTelon();
  EXPECT_FALSE(Grabadora()->FrameActual().back().Mezcla);
}

TEST_F(Sprites, BackgroundIsCutIntoTwelvePiecesThatRepaintThePicture) {
  auto pixel = [](int x, int y) {
    // Every 97th column from x = 5 is magenta, and this non-transparent background turns it black,
    // as the check below expects. The other channels use moduli 251 and 241, so a misplaced piece
    // would show different values.
    if (x % 97 == 5) return kMagenta;
    return TPixelPrueba{static_cast<std::uint8_t>(x % 251), static_cast<std::uint8_t>(y % 241),
                        static_cast<std::uint8_t>((x + y) % 256), 255};
  };
  auto fondo = Cargar("fondo", false, 640, 480, 0, 0, pixel);
  fondo->Transparente = false;
  DividirFondo(*fondo);
  // Splitting frees the decoded picture once the pieces hold it.
  EXPECT_EQ(fondo->Imagen, nullptr);
  ASSERT_EQ(fondo->NumTexturas, 12);
  // Pieces go row by row, three per row. Piece 3 is the last column, starting at 512 and 128 wide,
  // and piece 12 is the last row, starting at 448 and 32 high, so together they reach exactly 640
  // by 480.
  EXPECT_EQ(fondo->Texturas[3]->DesplX, 512);
  EXPECT_EQ(fondo->Texturas[3]->Ancho, 128);
  EXPECT_EQ(fondo->Texturas[12]->DesplY, 448);
  EXPECT_EQ(fondo->Texturas[12]->Alto, 32);

  fondo->Dibujar();
  const TImagenRGBA img = Pintar();
  int distintos = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      TPixelPrueba esperado = pixel(x, y);
      if (esperado == kMagenta) esperado = kNegro;
      distintos += En(img, x, y) != esperado;
    }
  EXPECT_EQ(distintos, 0);
}

TEST_F(Sprites, TexturesStopAtAHundredAndDieWithTheirSprite) {
  // release hands ownership to the raw pointer because Liberar frees the sprite and sets the
  // pointer to null.
  TSprite* s = Cargar("muchas", false, 32, 32, 0, 0, [](int, int) { return kBlanco; }).release();
  s->AgregarTextura(0, 0, 0, 32, 0, 0, 32, 32);  // no side, no texture
  s->AgregarTextura(0, 0, 32, -64, 0, 0, 32, 32);
  EXPECT_EQ(s->NumTexturas, 0);
  // Of the 101 calls the last is dropped, so textures 1 to 100 keep offsets 0 to 99.
  for (int k = 0; k < 101; ++k) s->AgregarTextura(0, 0, 32, 32, k, 0, 32, 32);
  EXPECT_EQ(s->NumTexturas, 100);
  EXPECT_EQ(s->Texturas[100]->DesplX, 99);
  EXPECT_EQ(Grabadora()->TexturasVivas(), 100);
  Liberar(s);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(Grabadora()->TexturasVivas(), 0);

  Liberar(s);  // nothing held: nothing to do
}

TEST_F(Sprites, UndecodablePictureIsReportedAndLeavesEmptyTextures) {
  auto s = std::make_unique<TSprite>("Roto", false, 40, 30, 0, 0);
  const std::vector<std::uint8_t> basura{'n', 'o', ' ', 'e', 's', ' ', 'p', 'n', 'g'};
  // Bad data and a null reader both give the same message, naming the sprite.
  s->AsignarImagen(LectorMemoria(basura));
  s->AsignarImagen(nullptr);
  EXPECT_EQ(MensajesMostrados(),
            std::vector<std::string>(2, "Error al cargar el archivo comprimido Roto."));
  EXPECT_EQ(s->Imagen, nullptr);
  EXPECT_EQ(s->Ancho, 40);
  // Textures can still be cut, but all their texels are clear, and drawing leaves the picture
  // black.
  s->AgregarTextura(0, 0, 64, 32, 0, 0, 40, 30);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 29}, std::pair{63, 31}})
    EXPECT_EQ(Texel(*s, 1, x, y), (TPixelPrueba{0, 0, 0, 0}));
  s->Dibujar();
  EXPECT_EQ(En(Pintar(), 5, 5), kNegro);
}

TEST_F(Sprites, NothingToDrawLeavesTheDepthAlone) {
  TSprite vacio("vacio", true, 10, 10, 0, 0);
  vacio.Dibujar();
  EXPECT_EQ(Profundidad, 0.0);
  EXPECT_TRUE(Grabadora()->FrameActual().empty());
}

TEST_F(Sprites, CursorStartsCentredAndFollowsTheMouse) {
  // Raton and Cursor are globals; the old mouse is put back and the cursor freed at the end.
  TRaton* anterior = Raton;
  TRaton raton;
  Raton = &raton;
  Cursor = Cargar("Cursor", false, 48, 48, 0, 0, [](int, int) { return kBlanco; }).release();
  // PrepararCursor centres the cursor on the 640 by 480 picture and cuts one 64-pixel-wide texture
  // holding the 48-pixel picture. It then frees the decoded picture.
  PrepararCursor();
  EXPECT_EQ(Cursor->X, 320);
  EXPECT_EQ(Cursor->Y, 240);
  ASSERT_EQ(Cursor->NumTexturas, 1);
  EXPECT_EQ(Cursor->Texturas[1]->Ancho, 64);
  EXPECT_EQ(Cursor->Texturas[1]->AnchoZona, 48);
  EXPECT_EQ(Cursor->Imagen, nullptr);

  raton.X = 100;
  raton.Y = 200;
  // The cursor's top-left corner follows the mouse, so its 48 pixels cover columns 100 to 147.
  DibujarCursor();
  const TImagenRGBA img = Pintar();
  EXPECT_EQ(En(img, 100, 200), kBlanco);
  EXPECT_EQ(En(img, 147, 247), kBlanco);
  EXPECT_EQ(En(img, 148, 200), kNegro);  // the texture's clear margin is see-through
  Liberar(Cursor);
  Raton = anterior;
}

}  // namespace
