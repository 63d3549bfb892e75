#include "lessons/LektionenBrowser.h"

void LektionenBrowser::FormLoad() {}

void LektionenBrowser::Show() {}

void LektionenBrowser::ShowBooks() {}

void LektionenBrowser::Event(const Gadget&) {}

bool LektionenBrowser::InstalliereBuch(int) { return false; }
