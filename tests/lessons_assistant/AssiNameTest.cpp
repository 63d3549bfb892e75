// The name a teacher gives a lesson in the assistant shows whole in the
// list of the learner's own book: the name field takes no more than that
// list shows without a sideways scroll bar, typed or pasted.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <fstream>

#include "AssiTestUtil.h"
#include "exercise/RunState.h"
#include "lessons/LektionenBrowser.h"
#include "lessons/LektionenBrowserListe.h"
#include "platform/gui/GuiBackend.h"

using namespace assitest;
using LB = LektionenBrowser;

namespace {

// The learner's own book in the browser, as a learner opens it.
void EigenesBuch() {
  harness::Menu(MDI::MENU_CHANGE);
  harness::Focus(LB::Window);
  const Text name = ListenText(IniClass::Lesen(DatenPfad + "Buch.ini", "EN 99", "Name"));
  for (int i = 0; i < CountGadgetItems(LB::ListBox); ++i)
    if (GadgetItemText(LB::ListBox, i) == name) {
      EmitEvent(CreateEvent(EVENT_GADGETSELECT, LB::ListBox, i));
      harness::Pump();
    }
  harness::Action(LB::Button[LB::BUT_OK]);
}

TEST(AssiName, TheFieldTakesNoMoreThanTheOwnBooksListShowsWhole) {
  Oeffne();
  QWidget* feld = GadgetWidget(LA::NameBox);
  struct Fall {
    const char* was;
    char letter;
  } faelle[] = {{"wide letters", 'W'}, {"narrow letters", 'i'}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetGadgetText(LA::NameBox, "");
    QTest::keyClicks(feld, QString(200, QChar(f.letter)));
    const Text name = GadgetText(LA::NameBox);
    EXPECT_GT(name.Len(), 10) << "the field takes a name of a dozen letters";
    EXPECT_LT(name.Len(), 200) << "the field took every letter";
    // Pasted, the same name is cut nowhere else.
    SetGadgetText(LA::NameBox, "");
    QApplication::clipboard()->setText(QString(200, QChar(f.letter)));
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_LE(GadgetText(LA::NameBox).Len(), name.Len()) << "a pasted name went beyond";

    // So many lessons of that name that the list scrolls: each shows
    // whole; one letter more would not.
    {
      std::ofstream datei(MyLessonDatei().Utf8(), std::ios::binary);
      for (int n = 1; n <= 40; ++n) datei << "[Lesen " << n << "]\nName=" << name.Utf8() << "\nNoten=22|25|28|29|31\n";
    }
    IniClass::UpdateIniFile(MyLessonDatei());
    SchliesseFenster();
    EigenesBuch();
    ASSERT_EQ(LB::ShowMode, LB::SHOW_LEKTIONEN);
    EXPECT_EQ(CountGadgetItems(LB::ListBox), 40);
    EXPECT_EQ(harness::ItemsWiderThanList(LB::ListBox), std::vector<std::string>{});
    AddGadgetItem(LB::ListBox, ListenText(name + Text(std::string(1, f.letter))));
    EXPECT_EQ(harness::ItemsWiderThanList(LB::ListBox).size(), 1u) << "a longer name would fit as well";
    EmitEvent(CreateEvent(EVENT_WINDOWCLOSE, LB::Window));
    harness::Pump();
    Oeffne();
  }
  SetGadgetText(LA::NameBox, "");
  SchliesseFenster();
  OhneMyLesson();
  IniClass::Schreiben("", "Allgemein", "Buch", "EN 1");
  LB::InstalliereGespeichertesBuch();
}

}  // namespace
