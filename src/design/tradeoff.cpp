// SPDX-License-Identifier: MIT
#include "design/tradeoff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numeric>

#include "model/design_row.h"
#include "util/constants.h"

namespace velquor {
namespace {

constexpr double kGramsPerPound = 453.59237;

constexpr std::array<TradeoffQuantityInfo, 10> kQuantities{{
    {TradeoffQuantity::Price, "price", "Price", "$"},
    {TradeoffQuantity::TotalLoss, "loss", "Total loss", "W"},
    {TradeoffQuantity::CopperLoss, "copperloss", "Copper loss", "W"},
    {TradeoffQuantity::CoreLoss, "coreloss", "Core loss", "W"},
    {TradeoffQuantity::TempRise, "temprise", "Temperature rise", "°C"},
    {TradeoffQuantity::CoreVolume, "volume", "Core volume", "cm³"},
    {TradeoffQuantity::Weight, "weight", "Core weight", "g"},
    {TradeoffQuantity::WoundOd, "od", "Wound OD", "mm"},
    {TradeoffQuantity::WoundHeight, "height", "Wound height", "mm"},
    {TradeoffQuantity::Turns, "turns", "Turns", ""},
}};

bool sameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
           return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
         });
}

}  // namespace

std::span<const TradeoffQuantityInfo> tradeoffQuantities() { return kQuantities; }

const TradeoffQuantityInfo& tradeoffInfo(TradeoffQuantity quantity) {
  return kQuantities[static_cast<std::size_t>(quantity)];
}

std::optional<TradeoffQuantity> tradeoffQuantityOf(std::string_view key) {
  for (const TradeoffQuantityInfo& info : kQuantities)
    if (sameKey(info.key, key)) return info.quantity;
  return std::nullopt;
}

std::string tradeoffKeys() {
  std::string keys;
  for (const TradeoffQuantityInfo& info : kQuantities) {
    if (!keys.empty()) keys += ", ";
    keys += info.key;
  }
  return keys;
}

double tradeoffValue(const DesignRow& row, TradeoffQuantity quantity) {
  switch (quantity) {
    case TradeoffQuantity::Price:
      return row.price;
    case TradeoffQuantity::TotalLoss:
      return (static_cast<double>(row.coreLoss) + row.copperLoss) / 1000.0;
    case TradeoffQuantity::CopperLoss:
      return row.copperLoss / 1000.0;
    case TradeoffQuantity::CoreLoss:
      return row.coreLoss / 1000.0;
    case TradeoffQuantity::TempRise:
      return row.tempRise;
    case TradeoffQuantity::CoreVolume:
      return row.coreVolume;
    case TradeoffQuantity::Weight:
      return row.weight * kGramsPerPound;
    case TradeoffQuantity::WoundOd:
      return row.woundOd * kMillimetresPerInch;
    case TradeoffQuantity::WoundHeight:
      return row.woundHeight * kMillimetresPerInch;
    case TradeoffQuantity::Turns:
      return row.turns;
  }
  return 0;
}

std::vector<int> paretoFront(std::span<const TradeoffPoint> points) {
  std::vector<int> order;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (std::isfinite(points[i].x) && std::isfinite(points[i].y)) order.push_back(static_cast<int>(i));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const TradeoffPoint& p = points[static_cast<std::size_t>(a)];
    const TradeoffPoint& q = points[static_cast<std::size_t>(b)];
    return p.x < q.x || (p.x == q.x && p.y < q.y);
  });
  // Swept in ascending x, a point is on the front when its y is below every
  // y seen so far; an exact twin of a front point is on it too (neither
  // beats the other).
  std::vector<int> front;
  double bestY = INFINITY;
  const TradeoffPoint* last = nullptr;
  for (const int index : order) {
    const TradeoffPoint& point = points[static_cast<std::size_t>(index)];
    if (point.y < bestY) {
      front.push_back(index);
      bestY = point.y;
      last = &point;
    } else if (last != nullptr && point.x == last->x && point.y == last->y) {
      front.push_back(index);
    }
  }
  return front;
}

}  // namespace velquor
