// What other platform layers need from the GUI layer: the Qt widget behind
// a gadget, gadgets of their own kind hosted in a group, events queued for
// the program, and pixmaps from images. Platform code only (includes Qt).
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/gui/Gui.h"

// Creates the QApplication when none exists yet.
void EnsureGuiApplication();

// The widget of a gadget (null for none or a freed gadget).
QWidget* GadgetWidget(const Gadget& gadget);

// Makes a gadget of the class from a widget, placed at x, y, w, h in the
// group's client area and kept alive by the group, like the layer's own
// gadgets (text binding, layout, show, hide, enable, free all work).
Gadget HostGadget(int cls, QWidget* widget, int x, int y, int w, int h, const Gadget& group,
                  int style = 0);

// Queues an event for the program, as a user's action would (source: the
// gadget).
void PostGadgetEvent(int id, const Gadget& source, int data = 0, const Text& extra = "");

// A pixmap made from an image (copied).
Pixmap PixmapFromImage(const QImage& image);

// The gadget rendered as it would be shown (a window: its client area
// with its bars).
QImage GrabGadget(const Gadget& gadget);
