// SPDX-License-Identifier: MIT
// Any texts in the eleven fields of the requirements screen, then OK: the
// form answers with a message or runs the design, and a run leaves a sound
// table. Input: a first line whose first three characters choose the
// application, the shape and the winding; then one line per field.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/workbench.h"
#include "table_checks.h"
#include "toolkit/message_service.h"

namespace {

constexpr velquor::Application kStarted[] = {
    velquor::Application::DcBiased, velquor::Application::ControlledSwing, velquor::Application::PfcBoost,
    velquor::Application::AcInductor, velquor::Application::Resonant};

unsigned char pick(std::string_view line, std::size_t k) {
  return k < line.size() ? static_cast<unsigned char>(line[k]) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t end = input.find('\n');
  const std::string_view head = input.substr(0, end);
  const velquor::Application application = kStarted[pick(head, 0) % 5];
  const velquor::CoreShape shape = *velquor::coreShapeFromIndex(pick(head, 1) % 2);
  const int winding = pick(head, 2) % 2;

  velquor::RecordingMessageService messages;
  velquor::Workbench bench(messages);
  bench.requirements.open(application, shape, 0, &bench.catalog, &bench.material);
  bench.requirements.WindingBoxChange(winding);
  for (int k = 0; k < velquor::kRequirementFieldCount && end != std::string_view::npos; ++k) {
    const std::size_t from = end + 1;
    end = input.find('\n', from);
    bench.requirements.setFieldText(
        k, std::string(input.substr(from, end == std::string_view::npos ? end : end - from)));
  }
  bench.requirements.valuesEntered();
  if (!bench.requirements.accept()) {
    // A refusal always says why.
    if (messages.messages().empty()) std::abort();
    return 0;
  }
  if (const char* fault =
          velquor::fuzzing::tableFault(bench.table, bench.lastSearch, bench.params, application)) {
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
  }
  return 0;
}
