/*
 * Builds the text of a flow step's information box and places the box near the pointer.
 * DescribeStepAction gives one line: the first non-empty of the commands, event or description,
 * after its catalogue message. DescribeConditionsAndActions adds one line for each condition and
 * one for each action, with the action's argument values joined by commas. Every line ends in
 * "\r\n". PlaceStepInfo measures those lines to size the box and keeps it inside the client area.
 */
#include "views/flow/StepInfo.h"

#include <algorithm>

#include "model/ActionKav.h"
#include "model/ArgumentKav.h"
#include "model/ConditionKav.h"
#include "model/StepKav.h"
#include "resources/MessageCatalogue.h"

namespace {

constexpr int kInfoEvent = 49260;
constexpr int kInfoCommands = 49261;
constexpr int kInfoCondition = 49262;
constexpr int kInfoAction = 49263;
constexpr int kInfoDescription = 49385;
constexpr int kLineHeight = 14;
constexpr int kPadding = 10;

}  // namespace

std::string DescribeStepAction(const CStepKav& step) {
    if (!step.GetCommands().empty()) return LoadMessage(kInfoCommands) + step.GetCommands() + "\r\n";
    if (!step.GetEvent().empty()) return LoadMessage(kInfoEvent) + step.GetEvent() + "\r\n";
    if (!step.GetDescription().empty()) return LoadMessage(kInfoDescription) + step.GetDescription() + "\r\n";
    return {};
}

std::string DescribeConditionsAndActions(const CStepKav& step) {
    std::string text;
    for (const CConditionKav* condition : step.GetConditions())
        text += LoadMessage(kInfoCondition) + condition->GetText() + "\r\n";
    for (const CActionKav* action : step.GetActions()) {
        std::string values;
        for (const CArgumentKav* argument : action->GetArguments())
            values += (values.empty() ? "" : ", ") + argument->GetValue();
        text += LoadMessage(kInfoAction) + action->GetName() + "(" + values + ")\r\n";
    }
    return text;
}

std::optional<ViewRect> PlaceStepInfo(const std::string& text, ViewPoint pointer, ViewSize clientSize,
                                      const TextSurface& surface, const TextFont& font) {
    // An empty text, or a pointer outside the client area, gives no box.
    const bool inside = pointer.x >= 0 && pointer.y >= 0 && pointer.x < clientSize.width && pointer.y < clientSize.height;
    if (text.empty() || !inside) return std::nullopt;
    int widest = 0;
    int lines = 0;
    // The loop splits on "\r\n", and a trailing one adds no empty line. For example, "a\r\nb\r\n"
    // gives 2 lines. An empty line is measured as a space.
    for (std::size_t start = 0; start < text.size(); ++lines) {
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        widest = std::max(widest, surface.Measure(line.empty() ? " " : line, font, 0).width);
        start = end + 2;
    }
    const int width = widest + kPadding;
    // Each line counts a fixed 14 high, whatever the font. For example, 3 lines give 14 * 3 + 10 =
    // 52.
    const int height = kLineHeight * lines + kPadding;
    int x = pointer.x - width / 2;
    int y = pointer.y + 20;
    // The box moves above the pointer only when it does not fit below and does fit above. For
    // example, with a client 300 high, the pointer at 280 and a box 52 high, y = 280 - 52 - 5 =
    // 223.
    if (clientSize.height - pointer.y < height + 20 && pointer.y >= height + 20) y = pointer.y - height - 5;
    if (x + width > clientSize.width) x = clientSize.width - width - 5;
    // The left margin is applied last, so a box wider than the client keeps x = 5 and runs past
    // the right edge.
    x = std::max(x, 5);
    return ViewRect{x, y, x + width, y + height};
}
