#pragma once

// What the source of nearly every screen needs. Include it in .cpp files only.

#include "frame/define/GameDefine.h"
#include "frame/define/PopupNames.h"
#include "frame/format/Extension_Methods.h"
#include "frame/format/Strings.h"
#include "frame/text/Extension_Text.h"
#include "frame/text/TextManager.h"
#include "player/Data_User.h"
#include "rules/Item.h"
#include "ui/base/Requests.h"
#include "ui/base/Tweens.h"
#include "ui/base/UIResources.h"
