// The canvas's buffer: what a grab shows where no frame reached, a buffer
// that stays the same object frame after frame, and what it holds after
// the canvas grew. (That a frame being drawn is not shown before it is
// finished is the drawing layer's: it draws a frame only at its end.)
#include <QPainter>

#include "GuiTestUtil.h"
#include "platform/gui/CanvasBackend.h"

namespace {

using CanvasFrameTest = GuiTest;

std::string Name(QRgb pixel) { return QColor(pixel).name().toStdString(); }

QImage Grabbed(const Gadget& gadget) {
  QString path = TempPath("canvas-frame.png");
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

TEST_F(CanvasFrameTest, EachPresentedFrameIsShownFromOneBuffer) {
  Gadget w = Window(200, 150);
  Gadget canvas = CreateCanvas(0, 0, 80, 60, w);
  QImage* back = CanvasBackBuffer(canvas);
  ASSERT_TRUE(back);
  const uchar* bits = back->constBits();
  for (QColor next : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)}) {
    SCOPED_TRACE(next.name().toStdString());
    ASSERT_EQ(CanvasBackBuffer(canvas), back);  // the same buffer object, frame after frame
    EXPECT_EQ(back->size(), QSize(80, 60));
    {
      QPainter painter(back);
      painter.fillRect(back->rect(), next);
    }
    EXPECT_EQ(back->constBits(), bits);  // drawn where it is: no copy is made
    CanvasPresent(canvas);
    Drain();
    EXPECT_EQ(Name(Grabbed(canvas).pixel(40, 30)), next.name().toStdString());
  }

  // After the canvas grew, its buffer has the new size: the last frame at
  // its top left, black beyond it, until the next frame is drawn.
  SetGadgetShape(canvas, 0, 0, 120, 90);
  back = CanvasBackBuffer(canvas);
  EXPECT_EQ(back->size(), QSize(120, 90));
  EXPECT_EQ(Name(back->pixel(40, 30)), "#ffff00");
  EXPECT_EQ(Name(back->pixel(100, 80)), "#000000");
  EXPECT_EQ(Name(Grabbed(canvas).pixel(40, 30)), "#ffff00");
}

}  // namespace
