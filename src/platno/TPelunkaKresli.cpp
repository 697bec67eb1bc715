// The window: what its description may name, and its creation handler.
#include "platno/TPelunkaKresli.h"

#include "platno/DrawingState.h"

namespace platno {

TPelunkaKresli* PelunkaKresli = nullptr;

void TPelunkaKresli::Publish(ui::Published& names) {
  names.Field("ColorListBox2", ColorListBox2);
  names.Field("guma", guma);
  names.Field("ColorListBox1", ColorListBox1);
  names.Field("Label1", Label1);
  names.Field("Label2", Label2);
  names.Field("Label3", Label3);
  names.Field("pero", pero);
  names.Field("obdlznik", obdlznik);
  names.Field("elipsa", elipsa);
  names.Field("Ciara", Ciara);
  names.Field("horizontal", horizontal);
  names.Field("cross", cross);
  names.Field("diagcross", diagcross);
  names.Field("clearr", clearr);
  names.Field("bdiagonal", bdiagonal);
  names.Field("fdiagonal", fdiagonal);
  names.Field("vertical", vertical);
  names.Field("solid", solid);
  names.Field("TrackBar1", TrackBar1);
  names.Field("TrackBar2", TrackBar2);
  names.Field("zmaz", zmaz);
  names.Field("Image1", Image1);

  names.Method("ColorListBox1Click", this, &TPelunkaKresli::ColorListBox1Click);
  names.Method("ColorListBox2Click", this, &TPelunkaKresli::ColorListBox2Click);
  names.Method("gumaClick", this, &TPelunkaKresli::gumaClick);
  names.Method("peroClick", this, &TPelunkaKresli::peroClick);
  names.Method("solidClick", this, &TPelunkaKresli::solidClick);
  names.Method("TrackBar1Change", this, &TPelunkaKresli::TrackBar1Change);
  names.Method("TrackBar1MouseUp", this, &TPelunkaKresli::TrackBar1MouseUp);
  names.Method("TrackBar2Change", this, &TPelunkaKresli::TrackBar2Change);
  names.Method("zmazClick", this, &TPelunkaKresli::zmazClick);
  names.Method("FormCreate", this, &TPelunkaKresli::FormCreate);
  names.Method("Image1MouseDown", this, &TPelunkaKresli::Image1MouseDown);
  names.Method("Image1MouseMove", this, &TPelunkaKresli::Image1MouseMove);
  names.Method("Image1MouseUp", this, &TPelunkaKresli::Image1MouseUp);
}

// Paints the drawing area black and creates the snapshot bitmap. The first use of the
// canvas creates the picture at the drawing area's size; the fill covers the window's
// client rectangle and is clipped to the picture.
void TPelunkaKresli::FormCreate(ui::TObject*) {
  graphics::TCanvas& canvas = Image1->Canvas();
  canvas.Brush.SetColor(graphics::clBlack);
  canvas.FillRect(ClientRect());
  bmp = std::make_unique<graphics::TBitmap>();
}

}  // namespace platno
