#include "app/Parameter.h"

void Parameter::FormLoad() {}

void Parameter::Event(const Gadget&) {}

void Parameter::MeldeMidiMessage() {}
