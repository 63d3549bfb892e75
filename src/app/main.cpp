#include "platform/stream/Stream.h"

int main() {
  RegisterEmbeddedArchive();
  return 0;
}
