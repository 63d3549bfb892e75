#include "app/InfoFenster.h"

void InfoFenster::FormLoad() {}

void InfoFenster::ShowAs(int, const Text&) {}

void InfoFenster::Event(const Gadget&) {}
