#include "tools/forja/forja.h"

void ForjarInterfaz(TForja& forja) {
  (void)forja;
}
