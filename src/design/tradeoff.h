// SPDX-License-Identifier: MIT
// The trade-offs of a design table: the quantities a designer weighs one
// against another (price, losses, temperature rise, size, turns), read from
// the kept rows, and the rows that no other row beats on both of two.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velquor {

struct DesignRow;

enum class TradeoffQuantity {
  Price,
  TotalLoss,
  CopperLoss,
  CoreLoss,
  TempRise,
  CoreVolume,
  Weight,
  WoundOd,
  WoundHeight,
  Turns,
};

struct TradeoffQuantityInfo {
  TradeoffQuantity quantity;
  std::string_view key;    // the command line's name: "price", "loss", ...
  std::string_view label;  // the axis quantity: "Total loss"
  std::string_view unit;   // the axis unit: "W"; empty for a count
};

// Every quantity, in the order the chart's axis choice lists them.
std::span<const TradeoffQuantityInfo> tradeoffQuantities();
const TradeoffQuantityInfo& tradeoffInfo(TradeoffQuantity quantity);
// The quantity of a command-line key (any case); none for an unknown key.
std::optional<TradeoffQuantity> tradeoffQuantityOf(std::string_view key);
// "price, loss, ..." for messages that list the valid keys.
std::string tradeoffKeys();

// A quantity of one kept row, in the unit of its info: losses in watts,
// volume in cm³, weight in grams, the wound sizes in millimetres.
double tradeoffValue(const DesignRow& row, TradeoffQuantity quantity);

// The indices of the points that no other point dominates (another point
// at most as large on both axes and smaller on one; smaller is better on
// every quantity here), in ascending x, ties by ascending y. Points with a
// coordinate that is not finite take no part.
struct TradeoffPoint {
  double x = 0;
  double y = 0;
};
std::vector<int> paretoFront(std::span<const TradeoffPoint> points);

}  // namespace velquor
