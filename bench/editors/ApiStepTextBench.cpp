// Reading an API step's text of 1,000, 10,000 and 100,000 parameter lines: the times at 1x, 10x
// and 100x show whether the reading grows with the text or faster.
#include <benchmark/benchmark.h>

#include <string>

#include "editors/steps/StepApiEditorDlg.h"
#include "model/DovaTemplate.h"

namespace {

std::string ApiStepText(int parameters) {
    std::string text = "Bench\r\nInstruction\r\n";
    for (int i = 0; i < parameters; ++i) {
        text += "Parameter";
        text += std::to_string(i);
        text += "=Value\r\n";
    }
    return text;
}

void BM_ApiStepTextGrowth(benchmark::State& state) {
    if (!GetDovaTemplateList().FindTemplate("Bench"))
        GetDovaTemplateList().Add(new CDovaTemplate("Bench", "Instruction", true, "A benchmark's template"));
    const std::string text = ApiStepText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ApiCommands parsed = ParseApiCommands(text);
        if (parsed.parameters.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("parse");
        benchmark::DoNotOptimize(parsed);
    }
    state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ApiStepTextGrowth)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
