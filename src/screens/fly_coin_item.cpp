/*
 * Orders the coin just above its trail and sparks, 800 against 799 on one layer; par1 may be
 * absent.
 */
#include "screens/fly_coin_item.h"

#include "foundation/node_extensions.h"
#include "ui/sorting_layers.h"

namespace Orvantel::UI {

void FlyCoinItem::SetDefaultSorting() const {
  SetLayer(*canvas, SortingLayer::MAX, 800);
  SetLayer(GetComponentExt<Canvas>(tr), SortingLayer::MAX, 799);
  if (par1) SetLayer(GetComponentExt<Canvas>(par1), SortingLayer::MAX, 799);
}

}  // namespace Orvantel::UI
