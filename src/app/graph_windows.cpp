// SPDX-License-Identifier: MIT
#include "app/graph_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "app/graphics_form.h"
#include "app/window_placer.h"
#include "forms/window_placement.h"
#include "forms/workbench.h"

namespace velquor {

GraphWindows::GraphWindows(Workbench& bench, MessageService& messages, FileDialogs& dialogs, QWidget* owner)
    : bench_(bench),
      messages_(messages),
      dialogs_(dialogs),
      owner_(owner),
      design_(std::make_unique<TGraphicsForm>(messages, dialogs, owner)) {
  design_->setObjectName("GraphicsForm");
}

GraphWindows::~GraphWindows() = default;

TGraphicsForm* GraphWindows::materialGraph(int slot) const {
  if (slot < 0 || slot >= kMaterialGraphSlots) return nullptr;
  return material_[static_cast<std::size_t>(slot)].get();
}

int GraphWindows::showMaterialGraphs(int kind, int shapeMode) {
  const std::array<bool, kMaterialGraphSlots> open = materialGraphSlotsToOpen(bench_.materials, shapeMode);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1280, 1024);
  int opened = 0;
  for (int i = 0; i < kMaterialGraphSlots; ++i) {
    if (!open[static_cast<std::size_t>(i)]) continue;
    std::unique_ptr<TGraphicsForm>& slot = material_[static_cast<std::size_t>(i)];
    if (slot) slot->close();
    slot = std::make_unique<TGraphicsForm>(messages_, dialogs_, owner_);
    slot->setObjectName(QString("MaterialGraph%1").arg(i));
    WindowPlacement place = materialGraphPlacement(i, area.width(), area.height());
    place.width = std::max(place.width, slot->minimumWidth());
    place.height = std::max(place.height, slot->minimumHeight());
    slot->setGeometry(area.left() + place.left, area.top() + place.top, place.width, place.height);
    if (owner_ != nullptr && owner_->isVisible()) {
      // Beside the main window, each family's window a step lower and to the right of the one before.
      const QRect available = WindowPlacer::availableAround(owner_->frameGeometry());
      const QRect frame = owner_->frameGeometry();
      const ScreenRect beside =
          placeBeside({frame.left(), frame.top(), frame.width(), frame.height()}, place.width, place.height,
                      {available.left(), available.top(), available.width(), available.height()});
      const ScreenRect stepped =
          keepOnScreen({beside.left + 30 * opened, beside.top + 30 * opened, beside.width, beside.height},
                       {available.left(), available.top(), available.width(), available.height()});
      slot->setGeometry(stepped.left, stepped.top, stepped.width, stepped.height);
    }
    slot->setYLabelWidth(place.width / 2);
    fillMaterialGraph(slot->state(), bench_.material, messages_, kind, bench_.materials, shapeMode, i);
    slot->refresh();
    slot->show();
    // Its frame, known once it shows, on the screen too.
    WindowPlacer::keepOnScreen(slot.get());
    ++opened;
  }
  return opened;
}

void GraphWindows::showDesignWindow() {
  design_->refresh();
  design_->show();
  design_->raise();
}

bool GraphWindows::showPercentPermVsDcBias(int k) {
  if (k < 0 || k >= kDesignRowSlots) return false;
  if (!plotDesignPermeability(design_->state(), bench_.material, bench_.catalog, messages_, 2,
                              bench_.table.row(k)))
    return false;
  showDesignWindow();
  return true;
}

bool GraphWindows::showPercentPermVsAcFlux(int k) {
  if (k < 0 || k >= kDesignRowSlots || !(bench_.table.row(k).turns > 0)) return false;
  // The window is closed before it is filled again.
  design_->close();
  plotDesignPermeability(design_->state(), bench_.material, bench_.catalog, messages_, 3,
                         bench_.table.row(k));
  showDesignWindow();
  return true;
}

bool GraphWindows::showInductanceVsCurrent(int k, Application application) {
  if (!plotTableRowInductance(design_->state(), bench_.material, messages_, bench_.table, k, application))
    return false;
  showDesignWindow();
  return true;
}

bool GraphWindows::showDesignInductance(const DesignRow& row, CoreShape shape, Application application,
                                        const OperatingCurrents& currents) {
  if (!plotDesignInductance(design_->state(), bench_.material, messages_, row, shape, application, currents))
    return false;
  showDesignWindow();
  return true;
}

}  // namespace velquor
