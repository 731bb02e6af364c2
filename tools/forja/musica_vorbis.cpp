// Ogg Vorbis encoding of a finished piece. The stream's serial number is fixed, so the same
// samples always give the same file.
#include <vorbis/vorbisenc.h>

#include <stdexcept>

#include "tools/forja/musica.h"

namespace {
constexpr int kSerie = 0x70B0117A;
constexpr float kCalidad = 0.4f;  // about 80 kbit/s at 22050 Hz stereo
constexpr int kBloque = 1024;

// With forzar it flushes every pending packet, even onto a partial page; otherwise only full pages
// come out, and the rest waits for a later call.
void Volcar(ogg_stream_state& flujo, std::vector<std::uint8_t>& salida, bool forzar) {
  ogg_page pagina;
  while (forzar ? ogg_stream_flush(&flujo, &pagina) : ogg_stream_pageout(&flujo, &pagina)) {
    salida.insert(salida.end(), pagina.header, pagina.header + pagina.header_len);
    salida.insert(salida.end(), pagina.body, pagina.body + pagina.body_len);
  }
}
}  // namespace

std::vector<std::uint8_t> CodificarVorbis(const TEstereo& sonido, const std::string& titulo) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kMuestreo, kCalidad) != 0)
    throw std::runtime_error("the Vorbis encoder refuses 22050 Hz stereo");
  vorbis_comment comentario;
  vorbis_comment_init(&comentario);
  vorbis_comment_add_tag(&comentario, "TITLE", titulo.c_str());
  vorbis_comment_add_tag(&comentario, "ARTIST", "Tobolino Adventures");
  vorbis_dsp_state dsp;
  vorbis_block bloque;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &bloque);
  ogg_stream_state flujo;
  ogg_stream_init(&flujo, kSerie);

  std::vector<std::uint8_t> salida;
  ogg_packet cabecera, comentarios, libro;
  // The three header packets must come before any audio in the stream.
  vorbis_analysis_headerout(&dsp, &comentario, &cabecera, &comentarios, &libro);
  ogg_stream_packetin(&flujo, &cabecera);
  ogg_stream_packetin(&flujo, &comentarios);
  ogg_stream_packetin(&flujo, &libro);
  Volcar(flujo, salida, true);  // the audio starts on a page of its own

  // Drains every block ready for analysis and every packet the bitrate manager hands back, writing
  // full pages as they form; it runs after each write and once more after the end of stream.
  auto analizar = [&] {
    while (vorbis_analysis_blockout(&dsp, &bloque) == 1) {
      vorbis_analysis(&bloque, nullptr);
      vorbis_bitrate_addblock(&bloque);
      ogg_packet paquete;
      while (vorbis_bitrate_flushpacket(&dsp, &paquete)) {
        ogg_stream_packetin(&flujo, &paquete);
        Volcar(flujo, salida, false);
      }
    }
  };
  // Feeds the samples in chunks of up to kBloque frames, with a shorter last chunk: 2500 samples
  // go in as 1024, 1024 and 452.
  for (std::size_t desde = 0; desde < sonido.Muestras(); desde += kBloque) {
    const std::size_t n = std::min<std::size_t>(kBloque, sonido.Muestras() - desde);
    float** b = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i)
      b[0][i] = sonido.izq[desde + i], b[1][i] = sonido.der[desde + i];
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    analizar();
  }
  vorbis_analysis_wrote(&dsp, 0);  // end of stream
  analizar();
  // The final flush writes out the last partial page.
  Volcar(flujo, salida, true);

  // Teardown runs in the reverse order of setup.
  ogg_stream_clear(&flujo);
  vorbis_block_clear(&bloque);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comentario);
  vorbis_info_clear(&info);
  return salida;
}
