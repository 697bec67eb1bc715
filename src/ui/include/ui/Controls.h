#pragma once
// All control classes at once, for a form class that holds several kinds.
#include "ui/Button.h"
#include "ui/ColorListBox.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/RadioButton.h"
#include "ui/SpeedButton.h"
#include "ui/TrackBar.h"
