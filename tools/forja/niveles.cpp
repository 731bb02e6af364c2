#include "tools/forja/forja.h"

void ForjarNiveles(TForja& forja) {
  (void)forja;
}
