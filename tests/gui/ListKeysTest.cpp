// A list box reports a selection the user makes with the arrow keys as it
// does one made with the mouse.
#include <QListWidget>
#include <QTest>

#include "GuiTestUtil.h"

namespace {

using ListKeysTest = GuiTest;

TEST_F(ListKeysTest, ArrowKeysReportTheRowTheyHighlight) {
  Gadget w = Window();
  Gadget list = CreateListBox(10, 10, 200, 120, w);
  for (const char* t : {"zero", "one", "two"}) AddGadgetItem(list, t);
  SelectGadgetItem(list, 0);
  Drain();
  auto* lw = static_cast<QListWidget*>(GadgetWidget(list));
  lw->setFocus();
  const struct {
    Qt::Key key;
    int row;
  } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
  for (const auto& s : steps) {
    QTest::keyClick(lw, s.key);
    auto events = Only(Drain(), {EVENT_GADGETSELECT});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, list);
    EXPECT_EQ(events[0].data, s.row);
    EXPECT_EQ(SelectedGadgetItem(list), s.row);
  }
  // A click on the row already chosen changes nothing and says nothing.
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(1)).center());
  EXPECT_TRUE(Only(Drain(), {EVENT_GADGETSELECT}).empty());
}

}  // namespace
