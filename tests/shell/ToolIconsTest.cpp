// The pictures of the tool bar and palette buttons: every button has one a user can tell from
// the others, and each drawing of our own is in the installation's icons folder, where the
// program looks for it, as a well-formed SVG file of the set's one look.
#include <expat.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/FrameBars.h"
#include "shell/ToolIcons.h"

namespace {

struct Button {
    int command;
    std::string name;
};

std::vector<Button> BarAndPaletteButtons() {
    std::vector<Button> buttons;
    const auto add = [&buttons](const auto& bar) {
        for (const BarButton& button : bar)
            if (button.command) buttons.push_back({button.command, button.name});
    };
    add(kGeneralBarButtons);
    add(kEditorsBarButtons);
    add(kDrawingBarButtons);
    for (const PaletteButton& button : kPaletteButtons) buttons.push_back({button.command, button.name});
    return buttons;
}

// The root element of an XML file: its name and attributes; the name is empty when the file
// cannot be read or is not well-formed.
struct RootElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

RootElement ReadRootElement(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    RootElement root;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &root);
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& element = *static_cast<RootElement*>(data);
        if (!element.name.empty()) return;
        element.name = name;
        for (int i = 0; attributes[i]; i += 2) element.attributes[attributes[i]] = attributes[i + 1];
    });
    const std::string content = text.str();
    const bool parsed =
        in && XML_Parse(parser, content.data(), static_cast<int>(content.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed ? root : RootElement();
}

}  // namespace

TEST(ToolIconsTest, EveryButtonHasAStockPictureOrADrawingOfTheSetInTheIconsFolder) {
    std::map<std::string, std::string> look;  // the first drawing's root attributes
    std::string firstDrawing;
    for (const Button& button : BarAndPaletteButtons()) {
        SCOPED_TRACE(button.name);
        const ToolIcon* icon = FindToolIcon(button.command);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->stock == nullptr, icon->file == nullptr) << "one picture, stock or drawn";
        if (icon->stock) continue;
        const std::filesystem::path file = ToolIconFile(*icon);
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        const RootElement root = ReadRootElement(file);
        ASSERT_EQ(root.name, "svg") << file;
        EXPECT_EQ(root.attributes.count("viewBox") ? root.attributes.at("viewBox") : "", "0 0 24 24");
        if (firstDrawing.empty()) {
            firstDrawing = icon->file;
            look = root.attributes;
        } else {
            EXPECT_EQ(root.attributes, look) << "drawn otherwise than " << firstDrawing;
        }
    }
    EXPECT_FALSE(firstDrawing.empty());
}

TEST(ToolIconsTest, NoTwoButtonsShareAPicture) {
    std::map<std::string, std::string> owners;
    for (const Button& button : BarAndPaletteButtons()) {
        const ToolIcon* icon = FindToolIcon(button.command);
        ASSERT_NE(icon, nullptr) << button.name;
        const std::string picture = icon->stock ? icon->stock : icon->file;
        const auto [owner, added] = owners.emplace(picture, button.name);
        EXPECT_TRUE(added) << button.name << " looks like " << owner->second;
    }
}
