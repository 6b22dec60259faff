// SPDX-License-Identifier: MIT
// The design table window repaints on every scroll-bar move: one paint of a
// full window of rows after a real search, and one landscape printout.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "display/design_table_view.h"
#include "forms/workbench.h"
#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace {

// Times the painting and printing of a design table that a real search has filled. The constructor
// opens the form, types in the requirement, accepts it and only then gives the view its
// application and caption; the view was built on the same bench.table, so it draws the rows found
// there. Both benchmarks draw to recording objects, not to a real device.
struct SearchedTable {
  velquor::RecordingMessageService messages;
  velquor::Workbench bench{messages};
  // Has to follow bench, whose table and parameters it is built from, just as bench follows
  // messages.
  velquor::DesignTableView view{bench.table, bench.params, std::tm{}};

  SearchedTable() {
    bench.requirements.open(velquor::Application::DcBiased, velquor::CoreShape::Toroid, 0, &bench.catalog,
                            &bench.material);
    // The position in this list is the field number, so leaving out an entry would shift all later
    // texts to the wrong fields.
    const std::vector<std::string> texts = {"100", "0", "10", "", "", "12", "5", "100", "25", "1", "1"};
    for (std::size_t k = 0; k < texts.size(); ++k)
      bench.requirements.setFieldText(static_cast<int>(k), texts[k]);
    bench.requirements.valuesEntered();
    bench.requirements.accept();
    view.setApplication(bench.requirements.application(), bench.requirements.titleCaption());
    view.setScrollPosition(12);
  }
};

// The window and client sizes match the 1190 x 723 canvas of the paint benchmark; change them
// together.
velquor::TableWindowMetrics window() {
  velquor::TableWindowMetrics m;
  m.windowWidth = 1190;
  m.windowHeight = 723;
  m.clientWidth = 1190;
  m.clientHeight = 723;
  m.screenHeight = 1080;
  return m;
}

void BM_PaintDesignTable(benchmark::State& state) {
  SearchedTable table;
  velquor::RecordingCanvas canvas(1190, 723);
  for (auto _ : state) {
    // Drops the previous pass's recording, so each paint starts from an empty canvas.
    canvas.clear();
    table.view.layOut(canvas, window());
    benchmark::DoNotOptimize(table.view.paint(canvas, window(), 25));
  }
  state.counters["rows"] = table.bench.table.result.rowCount;
}
BENCHMARK(BM_PaintDesignTable);

void BM_PrintDesignTable(benchmark::State& state) {
  SearchedTable table;
  velquor::RecordingPrinter printer;
  for (auto _ : state) benchmark::DoNotOptimize(table.view.print(printer));
}
BENCHMARK(BM_PrintDesignTable);

}  // namespace
