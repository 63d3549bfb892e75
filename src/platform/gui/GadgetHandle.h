// The opaque handle of every window, gadget, menu item and timer. A null
// handle stands for "none" (no parent, no active gadget).
#pragma once

#include <memory>

struct GadgetData;
using Gadget = std::shared_ptr<GadgetData>;
