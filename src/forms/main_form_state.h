// SPDX-License-Identifier: MIT
// The state and commands of the main window "Zelkor2013Main" that do not
// depend on a toolkit: the current application and core shape, the title
// group's texts, the automatic-design command (`setApplication`), the Core
// Selection menu with its check marks, and the material selection command.
#pragma once

#include <cstdint>
#include <string>

#include "model/application.h"
#include "model/core_record.h"

namespace velquor {

struct Workbench;

inline constexpr const char* kMainTitleText = "Kandrix Zelkor Powder Cores";
inline constexpr const char* kMainVersionDate = "Jan 30, 2014";
inline constexpr const char* kMainParamsLogName = "ZelkorDesignParams.log";

class MainFormState {
 public:
  explicit MainFormState(Workbench& bench);

  // The automatic-design command: the requirements form gets the
  // application, the main window's core shape, the catalog kind, catalog and
  // material, and is shown (the caller shows the window).
  void setApplication(Application application);
  // Takes the requirements form's application and core shape.
  void syncFromRequirements();

  // Core Selection menu: opening it syncs from the requirements form first.
  void openCoreSelectionMenu() { syncFromRequirements(); }
  bool toroidChecked() const { return coreShape == CoreShape::Toroid; }
  bool eCoreChecked() const { return coreShape == CoreShape::ECore; }
  void selectCoreShape(CoreShape shape);

  // The material selection command: the selection shows the requirements
  // form's core shape.
  void openMaterialSelection();

  // The parameters menu: the parameters screen shows the main window's application.
  Application parametersApplication() const { return application; }

  std::string title = kMainTitleText;
  std::string banner;  // two lines naming the catalog's material families
  std::string versionDate = kMainVersionDate;
  std::string paramsLogName = kMainParamsLogName;
  std::uint8_t catalogKind = 0;
  Application application = Application::DcBiased;
  CoreShape coreShape = CoreShape::Toroid;

 private:
  Workbench& bench_;
};

}  // namespace velquor
