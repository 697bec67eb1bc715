#pragma once
// What a form class and a program's start-up need: the form, the application object.
#include "ui/Application.h"
#include "ui/Form.h"
