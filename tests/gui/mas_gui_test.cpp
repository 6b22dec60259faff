// SPDX-License-Identifier: MIT
// "Export MAS…" on the design data table window and the analysis screen,
// and "Import MAS…" on the analysis screen: the dialogs they ask, the
// documents they write and the analysis they load.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysis_form_widget.h"
#include "app/data_table_form.h"
#include "app/graph_windows.h"
#include "cli/material_filter.h"
#include "exchange/mas_files.h"
#include "forms/analysis_mas.h"
#include "forms/workbench.h"
#include "gui/app_fixture.h"
#include "gui/gui_test_registry.h"
#include "toolkit/message_service.h"

namespace velquor {
namespace {

struct MasSession {
  RecordingMessageService messages;
  testing::ScriptedDialogs dialogs;
  Workbench bench{messages};
  GraphWindows graphs{bench, messages, dialogs};
  TDataTablPFE table{bench};
  TAnalysForm05 analysis{bench, &graphs};

  MasSession() {
    table.setAnalysisForm(&analysis);
    table.setFileDialogs(&dialogs);
    analysis.setFileDialogs(&dialogs);
  }
  int search() {
    std::string error;
    if (!applyMaterialFilter(bench.materials, CoreShape::Toroid, {}, {}, error)) return -1;
    bench.requirements.open(Application::DcBiased, CoreShape::Toroid, 0, &bench.catalog, &bench.material);
    const std::vector<std::string> texts = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "2"};
    for (std::size_t k = 0; k < texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
    bench.requirements.fieldExit(2);
    if (!bench.requirements.accept()) return -1;
    return bench.lastSearch.count;
  }
};

nlohmann::json readJson(const QString& path) {
  std::ifstream in(path.toStdString());
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

QAction* masAction(TAnalysForm05& form, const char* title) {
  for (QAction* action : form.masButton()->menu()->actions())
    if (action->text() == QString::fromUtf8(title)) return action;
  return nullptr;
}

class MasGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void tableRowExportsAndAnalysisImportsIt() {
    MasSession s;
    QVERIFY(s.search() > 3);
    s.table.showDesignTable();
    QVERIFY(QTest::qWaitForWindowExposed(&s.table));
    s.table.scrollBar()->setValue(3);
    QTemporaryDir folder;
    const QString path = folder.filePath("row4.mas.json");
    s.dialogs.answers = {path.toStdString()};
    QPushButton* exportButton = s.table.findChild<QPushButton*>("MasBtn");
    QVERIFY(exportButton != nullptr && exportButton->isVisible());
    QCOMPARE(exportButton->text(), QString::fromUtf8("Export MAS…"));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(s.dialogs.asked.back().title, std::string("Export MAS…"));
    const std::string part = s.bench.table.row(3).partNumber;
    QCOMPARE(s.dialogs.asked.back().initialName, part + ".mas.json");
    const nlohmann::json doc = readJson(path);
    QVERIFY(doc.is_object());
    QCOMPARE(doc["magnetic"]["core"]["name"].get<std::string>(), part);
    QCOMPARE(doc["magnetic"]["coil"]["functionalDescription"][0]["numberParallels"].get<int>(), 2);

    // Back in through the analysis screen: that core, analysed.
    s.dialogs.answers = {path.toStdString()};
    const std::size_t shown = s.messages.messages().size();
    QAction* import = masAction(s.analysis, "Import MAS…");
    QVERIFY(import != nullptr);
    import->trigger();
    QCOMPARE(s.dialogs.asked.back().title, std::string("Import MAS…"));
    QVERIFY(s.analysis.logic().reportShown());
    QCOMPARE(std::string(s.analysis.logic().row().partNumber), part);
    QCOMPARE(s.analysis.logic().row().strands, 2);
    QCOMPARE(s.messages.messages().size(), shown);

    // And out again from the analysis screen.
    const QString again = folder.filePath("analysis.mas.json");
    s.dialogs.answers = {again.toStdString()};
    masAction(s.analysis, "Export MAS…")->trigger();
    const nlohmann::json second = readJson(again);
    QVERIFY(second.is_object());
    QVERIFY(second["outputs"] == doc["outputs"]);
  }

  void refusalsAreShownAndCancelWritesNothing() {
    MasSession s;
    // Nothing analysed yet: a message, no dialog.
    masAction(s.analysis, "Export MAS…")->trigger();
    QVERIFY(s.dialogs.asked.empty());
    QCOMPARE(s.messages.messages().back().caption, std::string("MAS"));

    QTemporaryDir folder;
    const QString garbage = folder.filePath("garbage.json");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not json");
    file.close();
    s.dialogs.answers = {garbage.toStdString()};
    masAction(s.analysis, "Import MAS…")->trigger();
    QVERIFY(!s.analysis.logic().reportShown());
    QCOMPARE(s.messages.messages().back().text,
             std::string("garbage.json cannot be analysed: (document): not readable as JSON"));

    // Cancel in the save dialog of the table: no file, no message.
    QVERIFY(s.search() > 0);
    const std::size_t before = s.messages.messages().size();
    s.dialogs.answers = {""};
    QTest::mouseClick(s.table.findChild<QPushButton*>("MasBtn"), Qt::LeftButton);
    QCOMPARE(s.messages.messages().size(), before);
  }
};

VELQUOR_GUI_TEST(MasGuiTest);

}  // namespace
}  // namespace velquor

#include "mas_gui_test.moc"
