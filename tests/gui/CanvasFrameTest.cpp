// The canvas's two buffers: what a grab shows where no frame reached, and
// a presented frame that stays shown while the next one is drawn.
#include <QDir>

#include "GuiTestUtil.h"
#include "platform/gui/CanvasBackend.h"

namespace {

using CanvasFrameTest = GuiTest;

std::string Name(QRgb pixel) { return QColor(pixel).name().toStdString(); }

QImage Grabbed(const Gadget& gadget) {
  QString path = QDir::temp().filePath("tv-gui-canvas-frame.png");
  EXPECT_TRUE(SaveGadgetImage(gadget, FromQ(path)));
  QImage shot(path);
  QFile::remove(path);
  return shot;
}

TEST_F(CanvasFrameTest, GrabOfACanvasLargerThanItsFrameShowsTheBackgroundBeyondIt) {
  struct Case {
    const char* name;
    bool coloured;  // the program gave the canvas a colour
    QColor background;
  };
  const Case cases[] = {{"default background", false, Qt::black}, {"canvas colour", true, QColor(10, 200, 30)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gadget w = Window(200, 150);
    Gadget canvas = CreateCanvas(0, 0, 60, 40, w);
    if (c.coloured) SetGadgetColor(canvas, c.background.red(), c.background.green(), c.background.blue());
    CanvasBackBuffer(canvas)->fill(QColor(0, 0, 255));
    CanvasPresent(canvas);
    SetGadgetShape(canvas, 0, 0, 160, 120);  // larger than the frame shown
    Drain();

    for (const Gadget& g : {canvas, w}) {
      QImage shot = Grabbed(g);
      ASSERT_GE(shot.width(), 160);
      ASSERT_GE(shot.height(), 120);
      EXPECT_EQ(Name(shot.pixel(30, 20)), "#0000ff");  // the frame
      for (QPoint p : {QPoint(100, 20), QPoint(30, 100), QPoint(159, 119), QPoint(60, 40)})
        EXPECT_EQ(Name(shot.pixel(p)), c.background.name().toStdString()) << p.x() << "," << p.y();
    }
  }
}

}  // namespace
