#pragma once
// The row callbacks of the spending menus, each taking one table row.
#include <functional>

namespace Tabula {
struct ItemsRow;
struct ProductsRow;
struct ShopsRow;
}  // namespace Tabula

using ItemDelegate = std::function<void(const Tabula::ItemsRow&)>;
using ProductDelegate = std::function<void(const Tabula::ProductsRow&)>;
using ShopDelegate = std::function<void(const Tabula::ShopsRow&)>;
using ShopItemDelegate = std::function<void(const Tabula::ShopsRow&)>;
