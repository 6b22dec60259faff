// SPDX-License-Identifier: MIT
// The program starts with its main window alone; each other window is built
// by the first command that opens it, and only once.
#include <QTest>
#include <functional>
#include <vector>

#include "app/analysis_form_widget.h"
#include "app/catalog_listing_window.h"
#include "app/data_table_form.h"
#include "app/help_window.h"
#include "app/material_select_window.h"
#include "app/params_window.h"
#include "app/reqt_window.h"
#include "app/wire_tables_window.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"

namespace velquor {

using testing::AppFixture;

namespace {

// The windows the main window owns (not its menus): the ones built so far.
std::vector<QWidget*> ownedWindows(QWidget& main) {
  std::vector<QWidget*> windows;
  for (QWidget* child : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->windowType() != Qt::Popup) windows.push_back(child);
  return windows;
}

}  // namespace

class WindowCreationGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramStartsWithTheMainWindowAlone() {
    AppFixture app;
    QVERIFY(testing::showActive(app.window.get()));
    QCOMPARE(ownedWindows(*app.window).size(), std::size_t{0});
  }

  void eachWindowIsBuiltByTheCommandThatOpensItAndOnlyOnce() {
    struct Case {
      const char* what;
      std::function<void(TZelkor2013Main&)> command;
      std::function<QWidget*(TZelkor2013Main&)> window;
    };
    const Case cases[] = {
        {"requirements", [](TZelkor2013Main& w) { w.setApplication(Application::DcBiased); },
         [](TZelkor2013Main& w) { return static_cast<QWidget*>(w.reqtForm()); }},
        {"parameters", [](TZelkor2013Main& w) { w.parametersCommand(); },
         [](TZelkor2013Main& w) { return static_cast<QWidget*>(w.paramsForm()); }},
        {"material selection", [](TZelkor2013Main& w) { w.MaterialSelectionClick(); },
         [](TZelkor2013Main& w) { return static_cast<QWidget*>(w.materialSelect()); }},
        {"help", [](TZelkor2013Main& w) { w.helpTopicsCommand(); },
         [](TZelkor2013Main& w) { return static_cast<QWidget*>(w.help()); }},
        {"wire tables", [](TZelkor2013Main& w) { w.wireTablesCommand(); },
         [](TZelkor2013Main& w) { return static_cast<QWidget*>(w.wireTables()); }},
        {"catalog listing", [](TZelkor2013Main& w) { w.catalogListingCommand(); },
         [](TZelkor2013Main& w) { return static_cast<QWidget*>(w.catalogListing()); }},
    };
    for (const Case& c : cases) {
      AppFixture app;
      c.command(*app.window);
      const std::vector<QWidget*> built = ownedWindows(*app.window);
      QVERIFY2(built.size() == 1, c.what);
      QWidget* window = c.window(*app.window);
      QVERIFY2(built.front() == window, c.what);
      QVERIFY2(window->isVisible(), c.what);
      window->hide();
      c.command(*app.window);
      QVERIFY2(ownedWindows(*app.window).size() == 1, c.what);
      QVERIFY2(c.window(*app.window) == window && window->isVisible(), c.what);
    }
  }

  // A design run opens the data table, which a row ties to its analysis
  // and graphs: those are built with it, and still shown only when asked.
  void aDesignRunBuildsTheTableWithTheWindowsItOpens() {
    AppFixture app;
    testing::acceptRequirement(app, Application::DcBiased, {"100", "0", "10", "", "", "12", "5", "100"});
    QVERIFY(app.window->dataTable()->isVisible());
    QVERIFY(!app.window->analysisForm()->isVisible());
    const std::size_t built = ownedWindows(*app.window).size();
    app.window->analysisCommand();
    QVERIFY(app.window->analysisForm()->isVisible());
    QCOMPARE(ownedWindows(*app.window).size(), built);
  }
};

VELQUOR_GUI_TEST(WindowCreationGuiTest);

}  // namespace velquor

#include "window_creation_gui_test.moc"
