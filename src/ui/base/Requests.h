#pragma once

#include <string>

#include "frame/bus/Requests.h"

class QQuickItem;

/// Plays an interface effect over the item.
void PlayFx(std::string name, const QQuickItem* at);
