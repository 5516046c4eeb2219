// The UML import's three passes on one activity of a hard shape: k decision nodes joined by double
// flows (k = 8, 12, 16; pass 2 writes one flow per way, 2^k of them), a chain of actions and a fork
// fanning out to actions (100, 1,000 and 10,000). Beside them the floor: the XML library reading
// and writing pass 2's result, the largest document of the chain; "x_xml" is the passes' time
// over that floor's.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/AnchoredRuns.h"
#include "import/uml/XmiTransformer.h"
#include "platform/InstallationData.h"
#include "platform/UserFolders.h"
#include "tests/import/uml/ActivityShapes.h"

namespace {

namespace fs = std::filesystem;
using namespace activity_shapes;

enum Shape { kDiamonds, kChain, kFanOut };

std::string ShapeModel(Shape shape, int size) {
    switch (shape) {
        case kDiamonds: return DoubleFlowDiamonds(size, DiamondEnd::Step);
        case kChain: return Chain(size);
        case kFanOut: return FanOut(size, true);
    }
    return "";
}

void BM_XmiShapes(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "kavro_bench_xmi_shapes";
    fs::create_directories(folder);
    UserFolders folders;
    folders.projects = folder;
    SetUserFolders(folders);
    const fs::path model = folder / "model.xmi";
    std::ofstream(model, std::ios::binary) << ShapeModel(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    const fs::path stylesheets = FindInstallationFolder() / "XSLT";
    const fs::path second = folder / "second.xml";
    {
        CXmiTransformer transformer;
        if (!transformer.LoadStylesheet((stylesheets / "1_normalize.xslt").string()) ||
            !transformer.Transform(model.string(), (folder / "first.xml").string(), true) ||
            !transformer.LoadStylesheet((stylesheets / "2_optimize.xslt").string()) ||
            !transformer.Transform((folder / "first.xml").string(), second.string(), false)) {
            state.SkipWithError("passes 1 and 2 failed");
            return;
        }
    }
    const fs::path project = folder / "project.xml";
    const fs::path copy = folder / "copy.xml";
    RunAnchored(
        state,
        [&] {
            if (!CXmiTransformer().ConvertUml(model.string(), project.string())) state.SkipWithError("passes failed");
        },
        {{"xml", [&] {
              xmlDoc* document = xmlReadFile(second.c_str(), nullptr, XML_PARSE_NONET);
              if (!document || xmlSaveFile(copy.c_str(), document) < 0) state.SkipWithError("floor failed");
              xmlFreeDoc(document);
          }}});
    state.counters["pass2_bytes"] = static_cast<double>(fs::file_size(second));
    fs::remove_all(folder);
}
BENCHMARK(BM_XmiShapes)
    ->ArgNames({"shape", "n"})
    ->Args({kDiamonds, 8})
    ->Args({kDiamonds, 12})
    ->Args({kDiamonds, 16})
    ->Args({kChain, 100})
    ->Args({kChain, 1000})
    ->Args({kChain, 10000})
    ->Args({kFanOut, 100})
    ->Args({kFanOut, 1000})
    ->Args({kFanOut, 10000})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
