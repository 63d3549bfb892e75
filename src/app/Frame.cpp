#include "app/Frame.h"

#include <algorithm>

#include "app/MDI.h"
#include "exercise/InfoBox.h"
#include "exercise/KlavierTyp.h"
#include "exercise/Note.h"
#include "exercise/RunState.h"
#include "exercise/SpielFenster.h"
#include "exercise/TastenFeldTyp.h"
#include "exercise/Uebung.h"
#include "exercise/Ziehen.h"
#include "platform/draw/Draw.h"
#include "platform/sys/Console.h"
#include "platform/sys/Desktop.h"

void ZeichneAlles() {
  SetGraphics(CanvasGraphics(MDI::Canvas));
  Note::SwitchCanvas(1);
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
  SetScale(1.0f, 1.0f);
  SetClsColor(44, 55, 88);
  SetViewport(0, 0, 9999, 9999);
  Cls();
  ZeichneInfoBox();
  ZeichneSpielstand();
  KlavierTyp::Draw();
  TastenFeldTyp::Show();
  SpielFenster::Draw();
  CountdownSchritt();
  Flip(0);
}

void FensterAnpassen() {
  int w = GadgetWidth(MDI::Window), h = GadgetHeight(MDI::Window);
  int desk = DesktopHeight();
  Print("Window height " + Text::FromInt(h) + ", desktop height " + Text::FromInt(desk));
  // On a short desktop the floor is the desktop less 100 pixels, whichever
  // size the window has: a floor that depended on the window's own height
  // would make the rule undo itself at the next size event.
  int floor = desk > 0 ? std::min(700, desk - 100) : 700;
  int x = GadgetX(MDI::Window), y = GadgetY(MDI::Window);
  if (desk > 0 && h + 99 >= desk) {
    x = 50;
    y = 50;
    h = desk - 100;
  }
  int newW = w > 990 ? w : 990;
  int newH = h > floor ? h : floor;
  if (newW != GadgetWidth(MDI::Window) || newH != GadgetHeight(MDI::Window) || x != GadgetX(MDI::Window) ||
      y != GadgetY(MDI::Window))
    SetGadgetShape(MDI::Window, x, y, newW, newH);
  MainWindowWidth = GadgetWidth(MDI::Window);
  MainWindowHeight = GadgetHeight(MDI::Window);
  SetGadgetLayout(MDI::Canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  SetGadgetShape(MDI::Canvas, 0, 0, MainWindowWidth, MainWindowHeight);
  RedrawGadget(MDI::Canvas);
  if (SpielFenster::Haupt) KlemmeInFenster(SpielFenster::Haupt->FensterX, SpielFenster::Haupt->FensterY);
  KlemmeInFenster(KlavierTyp::TastaturX, KlavierTyp::TastaturY);
}
