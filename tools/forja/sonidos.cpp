#include "tools/forja/forja.h"

void ForjarSonidos(TForja& forja) {
  (void)forja;
}
