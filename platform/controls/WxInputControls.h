#pragma once

// The controls of the screens' questions and values, as the factory makes them: input fields,
// choices, labels, instructions, buttons, bitmaps, rows, values, lines and arrows.
#include "ControlMaking.h"
#include "WxAmountFields.h"
#include "WxChoiceControls.h"
#include "WxControlButton.h"
#include "WxControlLabel.h"
#include "WxRowControls.h"
#include "WxTypedFields.h"
