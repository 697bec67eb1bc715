/*
 * Declares the drawing window, whose controls and handlers are tied to the description through the
 * names given in Publish. The settings handlers change the canvas's pen and brush, peroClick picks
 * the tool, and the mouse handlers draw with both. The drag state and the snapshot are namespace
 * variables rather than members, so a second window would share them. FormCreate must run before a
 * press with a shape tool, because it makes the snapshot bitmap.
 */
#pragma once
// The sketch window: its controls, filled by the window description "TPELUNKAKRESLI", and
// the handlers the description binds to their events by name.
#include "ui/Controls.h"
#include "ui/Forms.h"
#include "ui/Types.h"

namespace platno {

class TPelunkaKresli : public ui::TForm {
 public:
  explicit TPelunkaKresli(ui::TComponent* owner) : ui::TForm(owner) {}
  std::string_view ClassName() const override { return "TPelunkaKresli"; }

  // Null until the description is read. This list sets the brush colour, ColorListBox1 the pen
  // colour.
  ui::TColorListBox* ColorListBox2 = nullptr;
  ui::TButton* guma = nullptr;
  ui::TColorListBox* ColorListBox1 = nullptr;
  ui::TLabel* Label1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TLabel* Label3 = nullptr;
  ui::TSpeedButton* pero = nullptr;
  ui::TSpeedButton* obdlznik = nullptr;
  ui::TSpeedButton* elipsa = nullptr;
  ui::TSpeedButton* Ciara = nullptr;
  ui::TRadioButton* horizontal = nullptr;
  ui::TRadioButton* cross = nullptr;
  ui::TRadioButton* diagcross = nullptr;
  ui::TRadioButton* clearr = nullptr;
  ui::TRadioButton* bdiagonal = nullptr;
  ui::TRadioButton* fdiagonal = nullptr;
  ui::TRadioButton* vertical = nullptr;
  ui::TRadioButton* solid = nullptr;
  ui::TTrackBar* TrackBar1 = nullptr;
  // Read only by gumaClick, as the eraser's width; moving it changes nothing until that button is
  // clicked again.
  ui::TTrackBar* TrackBar2 = nullptr;
  ui::TButton* zmaz = nullptr;
  ui::TImage* Image1 = nullptr;

  void ColorListBox1Click(ui::TObject* Sender);
  void ColorListBox2Click(ui::TObject* Sender);
  void gumaClick(ui::TObject* Sender);
  void peroClick(ui::TObject* Sender);
  void solidClick(ui::TObject* Sender);
  void TrackBar1Change(ui::TObject* Sender);
  void TrackBar1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void TrackBar2Change(ui::TObject* Sender);
  void zmazClick(ui::TObject* Sender);
  void FormCreate(ui::TObject* Sender);
  void Image1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void Image1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  void Image1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

 protected:
  // A new control or handler needs an entry here as well, under the exact name the description
  // uses.
  void Publish(ui::Published& names) override;
};

// The window, stored by the application before the description is read.
extern TPelunkaKresli* PelunkaKresli;

}  // namespace platno
