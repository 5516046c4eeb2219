/*
 * Keeps one process-wide factory of tool event parsers and hands out its parsers, falling back to
 * the base parser. An installation counter lets each thread's kept parser in ToolLeavesOutWindow
 * notice a newer factory and rebuild.
 */
#include "generation/ToolEventParsers.h"

#include <atomic>

#include "conditions/EventParser.h"

namespace {

ToolEventParserFactory& InstalledFactory() {
    static ToolEventParserFactory factory;
    return factory;
}

// Counts the installations, so that a kept parser of an earlier factory is not used.
std::atomic<unsigned> installations{0};

}  // namespace

void InstallToolEventParserFactory(ToolEventParserFactory factory) {
    InstalledFactory() = std::move(factory);
    ++installations;
}

// An empty factory, or one that gives null for the format, yields the base parser.
std::unique_ptr<CEventParser> CreateToolEventParser(int outputFormat) {
    if (const ToolEventParserFactory& factory = InstalledFactory())
        if (std::unique_ptr<CEventParser> parser = factory(outputFormat)) return parser;
    return std::make_unique<CEventParser>();
}

bool ToolLeavesOutWindow(int outputFormat, const CWindowKav& window) {
    struct KeptParser {
        unsigned installation = 0;
        int outputFormat = 0;
        std::unique_ptr<CEventParser> parser;
    };
    thread_local KeptParser kept;
    const unsigned installation = installations.load();
    // Rebuilt on this thread's first call, after any later installation, or when the format
    // differs from the last one asked.
    if (!kept.parser || kept.installation != installation || kept.outputFormat != outputFormat)
        kept = {installation, outputFormat, CreateToolEventParser(outputFormat)};
    return kept.parser->IsWindowUnsupported(&window, 1);
}
