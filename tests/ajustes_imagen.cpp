// The picture settings in their own section of the settings file.
#include "nivel/ajustes_imagen.h"

#include <gtest/gtest.h>

#include "nivel/perfil.h"

TEST(AjustesImagen, DefaultsDamageAndTheOtherSettingsKept) {
  const TAjustesImagen vacio = AjustesImagenDe("");
  EXPECT_EQ(vacio.Escalado, TEscalado::Ajustar);
  EXPECT_FALSE(vacio.MovimientoSuave);
  EXPECT_FALSE(vacio.Cronometro);

  // Each malformed value falls back on its own. The word "si" leaves the scale at Ajustar and "x"
  // leaves smooth movement off, while "2" turns the timer on because any non-zero number counts.
  const TAjustesImagen raro =
      AjustesImagenDe("[IMAGEN]\r\nESCALA_ENTERA=si\r\nMOVIMIENTO_SUAVE=x\r\nCRONOMETRO=2\r\n");
  EXPECT_EQ(raro.Escalado, TEscalado::Ajustar) << "not a number: the default";
  EXPECT_FALSE(raro.MovimientoSuave);
  EXPECT_TRUE(raro.Cronometro) << "non-zero is on";

  const std::string ini = "[OPCIONES]\r\nIDIOMA=E\r\nVOLUMEN=3\r\n";
  TAjustesImagen a;
  a.Escalado = TEscalado::Enteros;
  a.MovimientoSuave = true;
  a.Cronometro = true;
  // Writing the picture section into a file that already holds [OPCIONES] must leave IDIOMA and
  // VOLUMEN readable, and the three picture values must read back.
  const std::string escrito = EscribirAjustesImagen(ini, a);
  EXPECT_EQ(LeerValorPerfil(escrito, "OPCIONES", "IDIOMA"), "E");
  EXPECT_EQ(LeerValorPerfil(escrito, "OPCIONES", "VOLUMEN"), "3");
  const TAjustesImagen leido = AjustesImagenDe(escrito);
  EXPECT_EQ(leido.Escalado, TEscalado::Enteros);
  EXPECT_TRUE(leido.MovimientoSuave);
  EXPECT_TRUE(leido.Cronometro);
}
