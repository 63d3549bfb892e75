#include "lessons/LektionenAssistent.h"

void LektionenAssistent::FormLoad() {}

void LektionenAssistent::ShowAs(int) {}

void LektionenAssistent::Event(const Gadget&) {}

void LektionenAssistent::MausEvent() {}

void LektionenAssistent::ZeichneCanvas() {}
