#include "tools/forja/forja.h"

void ForjarPersonajes(TForja& forja) {
  (void)forja;
}
