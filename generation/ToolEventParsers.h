#pragma once
// The event parser of the outside test tool that an output format writes for. Generation asks
// it whether the tool leaves a window out of its scripts (no Verify step is made for such a
// window). The converters install the factory of their tool parsers at start-up; until then,
// and for a format whose converter has none, the base parser serves, which leaves nothing out.
#include <functional>
#include <memory>

class CEventParser;
class CWindowKav;

// A parser for the format, or null to use the base parser.
using ToolEventParserFactory = std::function<std::unique_ptr<CEventParser>(int outputFormat)>;

// Null restores the base parser for every format.
void InstallToolEventParserFactory(ToolEventParserFactory factory);
std::unique_ptr<CEventParser> CreateToolEventParser(int outputFormat);

// Whether the format's tool leaves the window out of its scripts. A generation asks for every
// Verify step, and a parser's key tables cost more to build than the step: each thread keeps
// the parser of the format it asked for last, until another factory is installed.
bool ToolLeavesOutWindow(int outputFormat, const CWindowKav& window);
