#include "app/Frame.h"

#include <algorithm>

#include "app/EventLoop.h"
#include "app/MDI.h"
#include "lessons/AssiZustand.h"
#include "lessons/LektionenAssistent.h"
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
  SpielFenster::Draw();
  // The buttons answer a click before the staff's drag does, so they are
  // drawn over a staff window dragged across them.
  TastenFeldTyp::Show();
  CountdownSchritt();
  Flip(0);
  if (LektionenAssistent::Window && AktivesFenster() == LektionenAssistent::Window) {
    LektionenAssistent::ZeichneCanvas();
  } else if (AssiText && AssiText->Blendet()) {
    // Without the focus the assistant's canvas stands still: its text is
    // drawn once more as it ends, not left half faded under a window
    // opened over it.
    AssiText->BlendeBeenden();
    LektionenAssistent::ZeichneCanvas();
  }
}

Fensterform FensterRegel(Fensterform form, int desk) {
  // On a short desktop the floor is the desktop less 100 pixels, whichever
  // size the window has: a floor that depended on the window's own height
  // would make the rule undo itself at the next size event.
  int floor = desk > 0 ? std::min(700, desk - 100) : 700;
  if (desk > 0 && form.h + 99 >= desk) form = {50, 50, form.w, desk - 100};
  form.w = std::max(form.w, 990);
  form.h = std::max(form.h, floor);
  return form;
}

void FensterAnpassen() {
  Fensterform now{GadgetX(MDI::Window), GadgetY(MDI::Window), GadgetWidth(MDI::Window), GadgetHeight(MDI::Window)};
  int desk = DesktopHeight();
  Print("Window height " + Text::FromInt(now.h) + ", desktop height " + Text::FromInt(desk));
  // A maximised window fills what the window manager gives it and gets its
  // size before back when restored: the rules leave it as it is.
  Fensterform want = WindowMaximized(MDI::Window) ? now : FensterRegel(now, desk);
  if (want != now) SetGadgetShape(MDI::Window, want.x, want.y, want.w, want.h);
  MainWindowWidth = GadgetWidth(MDI::Window);
  MainWindowHeight = GadgetHeight(MDI::Window);
  SetGadgetLayout(MDI::Canvas, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED, EDGE_ALIGNED);
  SetGadgetShape(MDI::Canvas, 0, 0, MainWindowWidth, MainWindowHeight);
  RedrawGadget(MDI::Canvas);
  if (SpielFenster::Haupt) KlemmeInFenster(SpielFenster::Haupt->FensterX, SpielFenster::Haupt->FensterY);
  KlemmeInFenster(KlavierTyp::TastaturX, KlavierTyp::TastaturY);
  // The piano and the button field stay wholly inside the window, so that
  // every key, button and zoom button can be reached.
  KlavierTyp::ImFensterHalten();
  TastenFeldTyp::StartPlatz();
  TastenFeldTyp::ImFensterHalten();
}
