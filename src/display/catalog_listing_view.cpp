// SPDX-License-Identifier: MIT
#include "display/catalog_listing_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "util/cformat.h"
#include "util/text_fields.h"

namespace velquor {
namespace {

const std::vector<CatalogColumn> kToroidColumns = {
    {"Part Number", "partNumber", nullptr, 0},
    {"Family", "family", nullptr, 0},
    {"Perm", "permeability", &CoreRecord::permeability, 0},
    {"OD\nin", "OD_in", &CoreRecord::OD, 3},
    {"ID\nin", "ID_in", &CoreRecord::ID, 3},
    {"Height\nin", "height_in", &CoreRecord::Ht, 3},
    {"Ae\ncm2", "Ae_cm2", &CoreRecord::Ae, 4},
    {"le\ncm", "le_cm", &CoreRecord::le, 3},
    {"Ve\ncm3", "Ve_cm3", &CoreRecord::volume, 3},
    {"Window\nkcmil", "window_kcmil", &CoreRecord::Aw, 2},
    {"AL\nnH/T2", "AL_nH", &CoreRecord::AL, 1},
    {"Weight\nlb", "weight_lb", &CoreRecord::weight, 4},
    {"Price", "price", &CoreRecord::price, 2},
};

const std::vector<CatalogColumn> kECoreColumns = {
    {"Part Number", "partNumber", nullptr, 0},
    {"Family", "family", nullptr, 0},
    {"Perm", "permeability", &CoreRecord::permeability, 0},
    {"Width\nin", "width_in", &CoreRecord::eWidth, 3},
    {"Height\nin", "height_in", &CoreRecord::eHeight, 3},
    {"Depth\nin", "depth_in", &CoreRecord::eDepth, 3},
    {"Window Ht\nin", "windowHeight_in", &CoreRecord::eWindowHeight, 3},
    {"Leg Width\nin", "legWidth_in", &CoreRecord::eLegWidth, 3},
    {"Inside Width\nin", "insideWidth_in", &CoreRecord::eInsideWidth, 3},
    {"Ae\ncm2", "Ae_cm2", &CoreRecord::Ae, 4},
    {"le\ncm", "le_cm", &CoreRecord::le, 3},
    {"Ve\ncm3", "Ve_cm3", &CoreRecord::volume, 3},
    // The catalog keeps an E-core's window in thousands of square mils.
    {"Window\nksqmil", "window_ksqmil", &CoreRecord::Aw, 2},
    {"AL\nnH/T2", "AL_nH", &CoreRecord::AL, 1},
    {"Weight\nlb", "weight_lb", &CoreRecord::weight, 4},
    {"Price", "price", &CoreRecord::price, 2},
};

// A column the catalog keeps in an English unit other than the inch, as
// metric units show it.
struct MetricColumn {
  const char* key;
  const char* unit;
  double factor;  // metric unit per catalog unit
  int decimals;
};
constexpr MetricColumn kMetricColumns[] = {
    // A circular mil is a circle of one mil diameter: pi/4 square mils, a
    // square mil 0.0254² mm².
    {"window_kcmil", "mm²", 1000.0 * 0.25 * 3.14159265358979 * 0.0254 * 0.0254, 2},
    {"window_ksqmil", "mm²", 1000.0 * 0.0254 * 0.0254, 2},
    // The international avoirdupois pound.
    {"weight_lb", "g", 453.59237, 2},
};

const MetricColumn* metricColumn(const CatalogColumn& column) {
  for (const MetricColumn& m : kMetricColumns)
    if (std::string_view(column.key) == m.key) return &m;
  return nullptr;
}

}  // namespace

const std::vector<CatalogColumn>& catalogColumns(CoreShape shape) {
  return shape == CoreShape::ECore ? kECoreColumns : kToroidColumns;
}

double catalogValue(const CoreRecord& core, const CatalogColumn& column) {
  return column.field == nullptr ? NAN : static_cast<double>(core.*column.field);
}

std::string catalogCell(const CoreRecord& core, const CatalogColumn& column) {
  if (column.field == nullptr) return std::string(column.key[0] == 'p' ? core.partNumber : core.family);
  const double value = catalogValue(core, column);
  if (!std::isfinite(value)) return "****";
  return cformat("%.*f", column.decimals, value);
}

bool isCatalogDimension(const CatalogColumn& column) {
  const std::string_view key = column.key;
  return key.size() > 3 && key.substr(key.size() - 3) == "_in";
}

std::string catalogExactText(const CoreRecord& core, const CatalogColumn& column) {
  if (column.field == nullptr) return std::string(column.key[0] == 'p' ? core.partNumber : core.family);
  return csvNumber(core.*column.field);
}

CatalogListingView::CatalogListingView(CoreShape shape, std::vector<CoreRecord> cores)
    : shape_(shape), cores_(std::move(cores)) {
  for (const CoreRecord& core : cores_) {
    const std::string family = core.family;
    if (std::find(families_.begin(), families_.end(), family) == families_.end()) families_.push_back(family);
    const int grade = static_cast<int>(core.permeability);
    if (std::find(grades_.begin(), grades_.end(), grade) == grades_.end()) grades_.push_back(grade);
  }
  std::sort(families_.begin(), families_.end());
  std::sort(grades_.begin(), grades_.end());
  refresh();
}

void CatalogListingView::setFilter(std::vector<std::string> families, std::vector<int> grades) {
  familyFilter_ = std::move(families);
  gradeFilter_ = std::move(grades);
  refresh();
}

void CatalogListingView::sortBy(int column) {
  const int count = static_cast<int>(catalogColumns(shape_).size());
  if (column < 0 || column >= count) return;
  descending_ = column == sortColumn_ ? !descending_ : false;
  sortColumn_ = column;
  refresh();
}

void CatalogListingView::setDimensionUnit(std::string unit, float factorFromInches) {
  dimensionUnit_ = std::move(unit);
  dimensionFactor_ = factorFromInches;
}

void CatalogListingView::refresh() {
  shown_.clear();
  for (const CoreRecord& core : cores_) {
    const bool familyKept = familyFilter_.empty() ||
                            std::find(familyFilter_.begin(), familyFilter_.end(), std::string(core.family)) !=
                                familyFilter_.end();
    const int grade = static_cast<int>(core.permeability);
    const bool gradeKept = gradeFilter_.empty() ||
                           std::find(gradeFilter_.begin(), gradeFilter_.end(), grade) != gradeFilter_.end();
    if (familyKept && gradeKept) shown_.push_back(&core);
  }
  if (sortColumn_ < 0) return;
  const CatalogColumn& column = catalogColumns(shape_)[static_cast<std::size_t>(sortColumn_)];
  const bool down = descending_;
  std::stable_sort(shown_.begin(), shown_.end(), [&](const CoreRecord* a, const CoreRecord* b) {
    if (column.field == nullptr) {
      const std::string x = catalogCell(*a, column);
      const std::string y = catalogCell(*b, column);
      return down ? y < x : x < y;
    }
    const double x = catalogValue(*a, column);
    const double y = catalogValue(*b, column);
    return down ? y < x : x < y;
  });
}

ListingTable CatalogListingView::table() const {
  ListingTable table;
  table.title = shape_ == CoreShape::ECore ? "Cores Catalog, E-Cores" : "Cores Catalog, Toroids";
  const bool inches = dimensionFactor_ == 1.0f;
  table.preamble.push_back(
      cformat("%d of %d cores. Dimensions in %s, toroids over the coating; prices "
              "are estimates.",
              static_cast<int>(shown_.size()), total(), inches ? "inches" : dimensionUnit_.c_str()));
  // The inch's factor tells the metric units, which show weight and window area in their own units too.
  const bool metric = !inches;
  for (const CatalogColumn& column : catalogColumns(shape_)) {
    std::string heading = column.heading;
    const std::string name = heading.substr(0, heading.find('\n') + 1);
    if (isCatalogDimension(column)) heading = name + dimensionUnit_;
    if (const MetricColumn* m = metricColumn(column); metric && m != nullptr) heading = name + m->unit;
    table.headings.push_back(std::move(heading));
    table.numeric.push_back(column.field != nullptr);
  }
  // A thousandth of an inch is 0.0254 mm: two decimals keep what the catalog holds.
  const int dimensionDecimals = inches ? 3 : 2;
  for (const CoreRecord* core : shown_) {
    std::vector<std::string> cells;
    for (const CatalogColumn& column : catalogColumns(shape_)) {
      if (const MetricColumn* m = metricColumn(column); metric && m != nullptr) {
        const double value = catalogValue(*core, column) * m->factor;
        cells.push_back(std::isfinite(value) ? cformat("%.*f", m->decimals, value) : std::string("****"));
        continue;
      }
      if (!isCatalogDimension(column)) {
        cells.push_back(catalogCell(*core, column));
        continue;
      }
      const double value = catalogValue(*core, column) * static_cast<double>(dimensionFactor_);
      cells.push_back(std::isfinite(value) ? cformat("%.*f", dimensionDecimals, value) : std::string("****"));
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

const std::vector<CoreNumberField>& coreNumberFields() {
  static const std::vector<CoreNumberField> fields = {
      {"permeability", &CoreRecord::permeability},
      {"price", &CoreRecord::price},
      {"AL", &CoreRecord::AL},
      {"OD", &CoreRecord::OD},
      {"ID", &CoreRecord::ID},
      {"Ht", &CoreRecord::Ht},
      {"eWidth", &CoreRecord::eWidth},
      {"eHeight", &CoreRecord::eHeight},
      {"eDepth", &CoreRecord::eDepth},
      {"eWindowHeight", &CoreRecord::eWindowHeight},
      {"eLegWidth", &CoreRecord::eLegWidth},
      {"eInsideWidth", &CoreRecord::eInsideWidth},
      {"Ae", &CoreRecord::Ae},
      {"le", &CoreRecord::le},
      {"Aw", &CoreRecord::Aw},
      {"MLT", &CoreRecord::MLT},
      {"volume", &CoreRecord::volume},
      {"weight", &CoreRecord::weight},
  };
  return fields;
}

std::string coreRecordsCsv(const std::vector<const CoreRecord*>& cores) {
  std::string text = "partNumber,shape,family";
  for (const CoreNumberField& field : coreNumberFields()) text += "," + std::string(field.name);
  text += '\n';
  for (const CoreRecord* core : cores) {
    text += csvField(core->partNumber) + "," + std::to_string(indexOf(core->shape)) + "," +
            csvField(core->family);
    for (const CoreNumberField& field : coreNumberFields()) text += "," + csvNumber(core->*field.field);
    text += '\n';
  }
  return text;
}

}  // namespace velquor
