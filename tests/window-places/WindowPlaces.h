#pragma once
// Where the window description puts the window and its 22 controls: the facts that the model
// test (tests/platno) and the Qt window test (tests/qt) both check, written once.
#include <string_view>

namespace window_places {

struct Place {
  int left, top, width, height;
};

// The client area of the window on the screen.
constexpr Place kClientArea{558, 134, 924, 534};

// The drawing area Image1, in client pixels.
constexpr Place kDrawingArea{296, 24, 608, 496};

struct ControlRow {
  std::string_view name;
  std::string_view className;
  Place place;  // a label's and a radio button's size is what the description stores
  std::string_view caption;
};

// The controls in the order of the description, which is the order they are created in.
inline constexpr ControlRow kControls[] = {
    {"Image1", "TImage", kDrawingArea, ""},
    {"zmaz", "TButton", {6, 488, 125, 35}, "zmaz"},
    {"ColorListBox1", "TColorListBox", {8, 32, 129, 186}, ""},
    {"TrackBar1", "TTrackBar", {8, 224, 125, 48}, ""},
    {"guma", "TButton", {146, 184, 125, 35}, "guma"},
    {"TrackBar2", "TTrackBar", {149, 224, 122, 39}, ""},
    {"pero", "TSpeedButton", {144, 32, 125, 38}, "pero"},
    {"obdlznik", "TSpeedButton", {146, 72, 123, 39}, "obdlznik"},
    {"elipsa", "TSpeedButton", {150, 112, 119, 31}, "elipsa"},
    {"Label1", "TLabel", {6, 8, 141, 17}, "farba a ve\u013ekos\u0165 pera"},
    {"Label2", "TLabel", {176, 12, 59, 17}, "N\u00e1stroje"},
    {"ColorListBox2", "TColorListBox", {6, 288, 135, 132}, ""},
    {"Label3", "TLabel", {24, 272, 86, 17}, "farba v\u00fdplne"},
    {"Ciara", "TSpeedButton", {146, 147, 112, 30}, "Ciara"},
    {"solid", "TRadioButton", {160, 296, 54, 21}, "solid"},
    {"horizontal", "TRadioButton", {160, 322, 90, 21}, "horizontal"},
    {"vertical", "TRadioButton", {161, 353, 71, 21}, "vertical"},
    {"cross", "TRadioButton", {162, 440, 59, 21}, "cross"},
    {"diagcross", "TRadioButton", {162, 472, 89, 21}, "diagcross"},
    {"clearr", "TRadioButton", {160, 496, 60, 21}, "clearr"},
    {"bdiagonal", "TRadioButton", {161, 378, 89, 21}, "bdiagonal"},
    {"fdiagonal", "TRadioButton", {160, 408, 85, 21}, "fdiagonal"},
};

}  // namespace window_places
