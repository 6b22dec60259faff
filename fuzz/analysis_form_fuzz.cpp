// SPDX-License-Identifier: MIT
// Any texts in the entry fields of the analysis screen, then OK: the form
// answers with a message or a report whose values are all numbers, and the
// report draws. Input: a first line whose first character chooses the
// application and whose second, whether the screen starts from a design row;
// then one line per field, Param1 to Param13.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/analysis_form.h"
#include "forms/workbench.h"
#include "table_checks.h"
#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace {

constexpr velquor::Application kStarted[] = {
    velquor::Application::DcBiased, velquor::Application::ControlledSwing, velquor::Application::PfcBoost,
    velquor::Application::AcInductor, velquor::Application::Resonant};

unsigned char pick(std::string_view line, std::size_t k) {
  return k < line.size() ? static_cast<unsigned char>(line[k]) : 0;
}

bool badText(const std::string& text) {
  return velquor::fuzzing::containsWord(text, "nan") || velquor::fuzzing::containsWord(text, "inf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t end = input.find('\n');
  const std::string_view head = input.substr(0, end);
  const velquor::Application application = kStarted[pick(head, 0) % 5];

  velquor::RecordingMessageService messages;
  velquor::Workbench bench(messages);
  bench.requirements.open(application, velquor::CoreShape::Toroid, 0, &bench.catalog, &bench.material);
  if (pick(head, 1) % 2 == 1) {
    // Start from the first row of the README's sample design.
    const char* sample[] = {"100", "0", "10", "", "", "12", "5", "100"};
    bench.requirements.open(velquor::Application::DcBiased, velquor::CoreShape::Toroid, 0, &bench.catalog,
                            &bench.material);
    for (int k = 0; k < 8; ++k) bench.requirements.setFieldText(k, sample[k]);
    bench.requirements.accept();
  }
  velquor::AnalysisForm form(messages, bench.params, bench.table, bench.requirements);
  form.setClock([] { return std::string("Thu Dec 31 04:40:51 2026"); });
  form.load(application, 0);
  form.activate();
  for (int k = 1; k <= 13 && end != std::string_view::npos; ++k) {
    const std::size_t from = end + 1;
    end = input.find('\n', from);
    form.field(k).text = std::string(input.substr(from, end == std::string_view::npos ? end : end - from));
  }
  messages.clear();
  if (!form.analyse()) {
    if (messages.messages().empty() && form.lastResult() >= 1) std::abort();
    return 0;
  }
  for (bool printed : {false, true}) {
    for (const velquor::ReportLine& line : form.electrical()) {
      if (badText(velquor::reportValueText(line, bench.params, printed))) {
        std::fprintf(stderr, "electrical line %s shows %s\n", line.name,
                     velquor::reportValueText(line, bench.params, printed).c_str());
        std::abort();
      }
    }
    for (const velquor::ReportLine& line : form.mechanical()) {
      if (badText(velquor::reportValueText(line, bench.params, printed))) {
        std::fprintf(stderr, "mechanical line %s shows %s\n", line.name,
                     velquor::reportValueText(line, bench.params, printed).c_str());
        std::abort();
      }
    }
  }
  velquor::RecordingCanvas canvas;
  form.paint(canvas);
  form.OnMechanical();
  form.paint(canvas);
  return 0;
}
