// Everything a screen needs from the form library.
#pragma once

#include "application.h"
#include "bitmap.h"
#include "canvas.h"
#include "controls.h"
#include "form.h"
#include "printer.h"
#include "types.h"
