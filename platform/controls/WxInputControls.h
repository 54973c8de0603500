#pragma once

// The controls of the screens' questions and values, as the factory makes them: input fields,
// choices, labels, instructions, buttons, bitmaps, rows, values, lines and arrows.
#include "platform/controls/ControlMaking.h"
#include "platform/controls/WxAmountFields.h"
#include "platform/controls/WxChoiceControls.h"
#include "platform/controls/WxControlButton.h"
#include "platform/controls/WxControlLabel.h"
#include "platform/controls/WxRowControls.h"
#include "platform/controls/WxTypedFields.h"
