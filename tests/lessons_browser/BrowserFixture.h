// Driving the lesson browser as a learner does: the menu, a click on a
// list item, a radio, OK, a click on the circle of fifths.
#pragma once

#include <string>

#include "AppHarness.h"
#include "platform/text/Text.h"

namespace browser {

std::string SourceData(const std::string& name);
// The bytes of an archive entry.
std::string ArchiveBytes(const char* name);
// The per-user lessons file as it is on disk.
std::string LessonsOnDisk();
// A single click on the list item that carries number nr; false when no
// item carries it.
bool WaehleEintrag(int nr);
void Klicke(const Gadget& button);
// Opens the book list, picks book nr and confirms it.
bool BuchWaehlen(int nr);
// Writes the learner's own lesson file.
void EigeneLektionen(const std::string& content);
// Waits until the preview shows its page, so that a picture shows it too.
void WarteAufVorschau();
bool BrowserOffen();
bool QuintenOffen();

// Starts from the learner's usual state and closes whatever the browser
// left open.
class Browser : public harness::OhneLauf {
 protected:
  void TearDown() override;
};

}  // namespace browser
