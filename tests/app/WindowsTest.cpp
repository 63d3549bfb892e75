// Opening and closing any window any number of times leaves nothing
// behind: after 40 openings the program holds as many gadgets, widgets and
// Qt objects as after the first. A window with a page lets the browser
// engine's view go when it closes, and the engine's process for the page
// ends.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <vector>

#include "AppHarness.h"
#include "app/EventLoop.h"
#include "app/InfoFenster.h"
#include "app/InputFenster.h"
#include "app/MDI.h"
#include "app/Parameter.h"
#include "app/QuestionFenster.h"
#include "lessons/LektionenAssistent.h"
#include "lessons/LektionenBrowser.h"
#include "platform/gui/GadgetData.h"
#include "platform/gui/GuiBackend.h"
#include "platform/html/Html.h"
#include "platform/html/HtmlViewWidget.h"

using namespace harness;

namespace {

int Gadgets() {
  int n = 0;
  std::function<void(const Gadget&)> walk = [&](const Gadget& g) {
    ++n;
    for (const Gadget& kid : g->kids) walk(kid);
    if (g->menuRoot) walk(g->menuRoot);
  };
  for (const Gadget& top : TopGadgets()) walk(top);
  return n;
}

int Objects(const QObject* o) {
  int n = 1;
  for (const QObject* kid : o->children()) n += Objects(kid);
  return n;
}

// What the program holds: its gadgets, Qt's widgets, and every Qt object
// below the application and the top-level widgets.
struct Bestand {
  int gadgets, widgets, objects;
  bool operator==(const Bestand&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Bestand& b) {
  return out << b.gadgets << " gadgets, " << b.widgets << " widgets, " << b.objects << " objects";
}
Bestand Zaehlen() {
  // Freed widgets are deleted when the program next waits.
  for (int i = 0; i < 3; ++i) {
    WaitSystem();
    Pump();
  }
  int objects = Objects(qApp);
  for (QWidget* w : QApplication::topLevelWidgets()) objects += Objects(w);
  return {Gadgets(), static_cast<int>(QApplication::allWidgets().size()), objects};
}

void Schliessen(const Gadget& window) {
  EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, window));
  Pump();
}

bool Offen(const Gadget& window) { return window && window->widget && window->widget->isVisible(); }

HtmlViewWidget* View(const Gadget& view) { return static_cast<HtmlViewWidget*>(GadgetWidget(view)); }

struct Fenster {
  const char* name;
  std::function<void()> open;
  std::function<void()> close;
  std::function<Gadget()> window;
};

const Fenster kFenster[] = {
    {"the settings window", [] { Menu(MDI::MENU_PARA); }, [] { Schliessen(Parameter::Window); },
     [] { return Parameter::Window; }},
    {"the information page", [] { Menu(MDI::MENU_ABOUT); },
     [] { Action(InfoFenster::Button[InfoFenster::BUT_OK]); }, [] { return InfoFenster::Window; }},
    {"the name input", [] { Menu(MDI::MENU_NAME); },
     [] {
       SetGadgetText(InputFenster::TextFeld, "Ann");
       Action(InputFenster::Button[InputFenster::BUT_OK]);
     },
     [] { return InputFenster::Window; }},
    {"the mouse test", [] { Menu(MDI::MENU_MAUSTEST); }, [] { Schliessen(QuestionFenster::Window); },
     [] { return QuestionFenster::Window; }},
    {"the lesson browser", [] { Menu(MDI::MENU_OPEN); }, [] { Schliessen(LektionenBrowser::Window); },
     [] { return LektionenBrowser::Window; }},
    {"the lesson assistant", [] { Menu(MDI::MENU_CREATE); }, [] { Schliessen(LektionenAssistent::Window); },
     [] { return LektionenAssistent::Window; }},
};

class WindowsTest : public OhneLauf {};

TEST_F(WindowsTest, FortyOpeningsHoldWhatTheFirstHeld) {
  for (const Fenster& f : kFenster) {
    SCOPED_TRACE(f.name);
    Bestand first{};
    for (int i = 1; i <= 40; ++i) {
      f.open();
      ASSERT_TRUE(Offen(f.window())) << "opening " << i;
      f.close();
      ASSERT_FALSE(Offen(f.window())) << "opening " << i;
      if (i == 1) first = Zaehlen();
    }
    EXPECT_EQ(Zaehlen(), first);
  }
}

// The settings window is built anew at every opening: its tool bar shows
// the very same icons each time, so that what Qt keeps of them for drawing
// is kept once.
TEST_F(WindowsTest, TheSettingsToolBarReusesItsIcons) {
  auto keys = [] {
    std::vector<qint64> icons;
    for (QAction* a : static_cast<QToolBar*>(GadgetWidget(Parameter::ToolBar))->actions())
      if (!a->icon().isNull()) icons.push_back(a->icon().cacheKey());
    return icons;
  };
  Menu(MDI::MENU_PARA);
  const std::vector<qint64> first = keys();
  Schliessen(Parameter::Window);
  Menu(MDI::MENU_PARA);
  EXPECT_EQ(keys(), first);
  EXPECT_EQ(first.size(), 4u);
  Schliessen(Parameter::Window);
}

// Lets the system run until done() holds; false after a minute.
bool Bis(const std::function<bool()>& done) {
  for (int i = 0; i < 6000 && !done(); ++i) {
    WaitSystem();
    Pump();
    usleep(10000);
  }
  return done();
}

TEST_F(WindowsTest, ClosingAViewerEndsTheEnginesPageProcess) {
  const struct {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
    std::function<Gadget()> view;
  } viewers[] = {
      {"help", [] { Menu(MDI::MENU_HELP); }, [] { Action(InfoFenster::Button[InfoFenster::BUT_OK]); },
       [] { return InfoFenster::HtmlView; }},
      {"the lesson browser", [] { Menu(MDI::MENU_OPEN); }, [] { Schliessen(LektionenBrowser::Window); },
       [] { return LektionenBrowser::HtmlView; }},
  };
  for (const auto& v : viewers) {
    SCOPED_TRACE(v.name);
    for (int round = 0; round < 2; ++round) {
      v.open();
      ASSERT_TRUE(Bis([&] { return HtmlViewStatus(v.view()) == 0 && Seitenprozesse() > 0; }))
          << "the page has no process of its own";
      EXPECT_TRUE(View(v.view())->Engine());
      v.close();
      EXPECT_FALSE(View(v.view())->Engine());
      EXPECT_TRUE(Bis([] { return Seitenprozesse() == 0; })) << "the page's process stayed";
    }
  }
}

}  // namespace
