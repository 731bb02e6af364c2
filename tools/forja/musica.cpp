#include "tools/forja/forja.h"

void ForjarMusica(TForja& forja) {
  (void)forja;
}
