#pragma once

// Every enumeration of the game. A final Max is the count of real values, never a value itself. Numbers read from saves
// and tables are not range-checked, so code that maps a value has a default.

#include "frame/define/BattleTypes.h"
#include "frame/define/ContentTypes.h"
#include "frame/define/GrowthTypes.h"
#include "frame/define/ItemTypes.h"
#include "frame/define/ScreenTypes.h"
