#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/Gauges.h"
#include "ui/widgets/Icon.h"
#include "ui/widgets/Inputs.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/ScrollView.h"
