#pragma once

#include "tables/Forward.h"

/// Asks for the product to be mailed. A guest, whose purchases go with the device, must agree to a warning first.
void RequestPurchase(const Table::Shop& product);
