#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "tables/Row.h"

namespace Table {

/// A product of the shop.
struct Shop : Row<Shop> {
    int product_type = 0;  ///< Type_ShopProduct
    int price_type = 0;    ///< Type_ShopPrice
    int item_namekey = 0;
    std::string price;          ///< The label, shown as it stands
    Vec3 price_item;            ///< Cost of a mileage product: item kind, id, amount
    std::vector<Vec3> product;  ///< Item kind, id, amount
    int mileage = 0;
    std::string product_id;  ///< For a free product, its index among the free products
    std::string icon_name;
    int purchase_count = 0;  ///< Daily claims of a free product; otherwise 1 means once only
    int purchase_delay = 0;  ///< Seconds between free claims
    int a_amount = 0;        ///< This and the columns below are reported to analytics
    std::string a_item_type;
    std::string a_item_id;
    std::string a_cart_type;
};

}  // namespace Table
