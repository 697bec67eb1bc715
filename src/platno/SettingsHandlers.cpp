// Pen, eraser and fill settings, and clearing the drawing area. These handlers change only
// the canvas's pen and brush, and zmazClick the picture; never the drawing state.
#include "platno/TPelunkaKresli.h"

namespace platno {

void TPelunkaKresli::ColorListBox1Click(ui::TObject*) { Image1->Canvas().Pen.SetColor(ColorListBox1->Selected()); }

// A clear brush turns solid when its colour is set (the brush's own rule).
void TPelunkaKresli::ColorListBox2Click(ui::TObject*) { Image1->Canvas().Brush.SetColor(ColorListBox2->Selected()); }

// Moving the pen-width slider also turns the pen white, whatever the pen colour list shows.
void TPelunkaKresli::TrackBar1Change(ui::TObject*) {
  graphics::TPen& pen = Image1->Canvas().Pen;
  pen.SetWidth(TrackBar1->Position());
  pen.SetColor(graphics::clWhite);
}

void TPelunkaKresli::TrackBar1MouseUp(ui::TObject*, ui::TMouseButton, ui::TShiftState, int, int) {}

void TPelunkaKresli::TrackBar2Change(ui::TObject*) {}

// The eraser: pen and brush black, the colour of the empty drawing area; the tool stays.
void TPelunkaKresli::gumaClick(ui::TObject*) {
  graphics::TCanvas& canvas = Image1->Canvas();
  canvas.Brush.SetColor(graphics::clBlack);
  canvas.Pen.SetColor(graphics::clBlack);
  canvas.Pen.SetWidth(TrackBar2->Position());
}

// The eight pattern buttons share this handler; the sender tells them apart, first match wins.
void TPelunkaKresli::solidClick(ui::TObject* Sender) {
  const struct {
    ui::TRadioButton* button;
    graphics::TBrushStyle style;
  } styles[] = {
      {solid, graphics::bsSolid},         {horizontal, graphics::bsHorizontal}, {vertical, graphics::bsVertical},
      {bdiagonal, graphics::bsBDiagonal}, {fdiagonal, graphics::bsFDiagonal},   {cross, graphics::bsCross},
      {diagcross, graphics::bsDiagCross}, {clearr, graphics::bsClear},
  };
  for (const auto& [button, style] : styles) {
    if (Sender == button) {
      Image1->Canvas().Brush.SetStyle(style);
      return;
    }
  }
}

// Clears the whole picture with a black brush in the current style, whatever the size of the
// window: a window made smaller than the drawing area still clears all of it.
void TPelunkaKresli::zmazClick(ui::TObject*) {
  graphics::TCanvas& canvas = Image1->Canvas();
  canvas.Brush.SetColor(graphics::clBlack);
  canvas.FillRect(canvas.Bitmap().BoundsRect());
}

}  // namespace platno
