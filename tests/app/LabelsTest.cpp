// The texts of the dialogs' labels, radio buttons and check boxes fit the
// boxes the dialogs give them, in each shipped language and in the font
// the program uses.
#include "AppHarness.h"
#include "app/AppState.h"
#include "app/MDI.h"
#include "platform/locale/Locale.h"

using namespace harness;

TEST(Labels, FitTheirBoxesInEveryLanguage) {
  // A kind of -1 stands for a plain label; any other kind is the button type passed to
  // CreateButton, and width and height are the dialog's box.
  struct Box {
    const char* text;
    int kind, width, height;
  } boxes[] = {
      // Settings window.
      {"{{Fitting Piano}}", BUTTON_RADIO, 200, 25},
      {"{{6 Octave Piano}}", BUTTON_RADIO, 200, 25},
      {"{{Guitar}}", BUTTON_RADIO, 200, 25},
      {"{{individual}}", BUTTON_RADIO, 200, 25},
      {"{{Teacher}} ID:", -1, 150, 23},
      {"{{Key sound on}}", BUTTON_CHECKBOX, 150, 24},
      {"{{Computer}}", BUTTON_RADIO, 100, 25},
      {"{{No contact}}", -1, 100, 23},
      {"{{MIDI active}}", -1, 100, 23},
      {"{{Note received}}", -1, 100, 23},
      // Lesson browser.
      {"{{All}}", BUTTON_RADIO, 150, 24},
      {"{{Beginners}}", BUTTON_RADIO, 150, 24},
      {"{{Moderates}}", BUTTON_RADIO, 150, 24},
      {"{{Experts}}", BUTTON_RADIO, 150, 24},
      {"{{Treble}}", BUTTON_RADIO, 95, 24},
      {"{{Bass}}", BUTTON_RADIO, 70, 24},
      {"{{Treble}}+{{Bass}}", BUTTON_RADIO, 130, 24},
  };
  // One hidden window, 30 pixels high per box, holds them all, each at x 10 with a y that grows by
  // 30.
  Gadget window = CreateWindow("", 0, 0, 400, 30 * std::size(boxes), MDI::Window,
                               WINDOW_TITLEBAR | WINDOW_CLIENTCOORDS | WINDOW_HIDDEN);
  int y = 0;
  for (const Box& box : boxes) {
    if (box.kind < 0) CreateLabel(box.text, 10, y, box.width, box.height, window);
    else CreateButton(box.text, 10, y, box.width, box.height, window, box.kind);
    y += 30;
  }
  // Languages 0 to 2 are checked, and a missing one stops the test.
  for (int language = 0; language < 3; ++language) {
    ASSERT_TRUE(Sprachen[language]) << language;
    SetLocalizationLanguage(Sprachen[language]);
    // Every text found too big is one failure, so all misfits in all languages are listed in one
    // run.
    for (const std::string& text : TextsThatDoNotFit(window))
      ADD_FAILURE() << LanguageName(Sprachen[language]) << ": " << text;
  }
  // Ends on language 0, whatever the loop left set.
  SetLocalizationLanguage(Sprachen[0]);
  FreeGadget(window);
}
