// SMURF object maps: one TestObjects.xml per application, with a test object per window that
// carries SMURF data and per such descendant.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "XmlLint.h"
#include "conversion/framework/OutputFormats.h"
#include "conversion/uft/QTP.h"
#include "conversion/xml/XMLConverter.h"
#include "model/ShellServices.h"
#include "model/XMLElement.h"
#include "persistence/XMLDataManager.h"
#include "platform/MessageBuffer.h"
#include "platform/MessageLog.h"
#include "tests/import/SmallStack.h"
#include "tests/support/GoldenFiles.h"
#include "tests/support/TaskChain.h"

namespace {

const std::filesystem::path kGolden = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden" / "conversion";

// The map is valid XML of the maps' layout as SMURF reads it, without a word from xmllint, and
// expat takes it with namespaces resolved.
::testing::AssertionResult PassesMapSchema(const std::filesystem::path& map) {
    const std::filesystem::path schema = std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "conversion" / "SmurfTestObjects.xsd";
    if (::testing::AssertionResult valid = PassesReader("xmllint --noout --quiet --schema '" + schema.string() + "'", map);
        !valid)
        return valid;
    return PassesReader("python3 -c 'import sys, xml.parsers.expat as expat\n"
                        "expat.ParserCreate(namespace_separator=\" \").Parse(open(sys.argv[1], \"rb\").read(), True)'",
                        map);
}

constexpr const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<TestObjects xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"TestObjects.xsd\">\n";

class SmurfObjectMapsTest : public ConversionTest {
protected:
    // A window of the class with SMURF data of the application only (none when it is null).
    CWindowKav* Window(const std::string& name, CWindowKav* parent, const char* application,
                       const std::string& className = "Button") {
        CWindowKav* window = CreateWindowOfType(parent ? kWndPushButton : kWndDialogBox, {.id = name, .className = className});
        app.GetWindowList().Add(window);
        if (parent) parent->AddChild(window);
        window->SetInternalID("id_" + name);
        window->SetRect({1, 2, 30, 40});
        // A child inherits its parent's application.
        delete window->GetToolData();
        window->SetToolData(nullptr);
        if (application) window->SetSmurfValue("application", application, nullptr, false);
        return window;
    }

    // Reads the project file as opening a project does; it becomes the current project until
    // the test ends.
    void Load(const std::filesystem::path& file) {
        CurrentApplication = &app;
        loaded = std::make_unique<CApplicationKav>();
        CurrentApplication = loaded.get();
        CXMLDataManager reader;
        MessageLog log;
        ASSERT_GE(reader.LoadProject(file.string(), &log), 1) << GetGlobalMessageBuffer();
    }
    void TearDown() override {
        CurrentApplication = &app;
        ConversionTest::TearDown();
    }

    std::filesystem::path Base() const { return folder_ / "maps"; }
    std::string Map(const std::string& application) const { return ReadBytes(Base() / application / "TestObjects.xml"); }
    int Export(const std::string& filter = {}, int expected = 1) {
        int count = -1;
        EXPECT_EQ(converter.ExportSmurfObjectMaps(Base(), count, filter), expected) << GetGlobalMessageBuffer();
        return count;
    }

    CXMLConverter converter{XmlConverterMode::SmurfObjectMaps};
    std::unique_ptr<CApplicationKav> loaded;
};

// Expected maps under tests/golden/conversion/smurf_object_maps/expected/ (refreshed by
// scripts/refresh-golden.sh).
TEST_F(SmurfObjectMapsTest, WindowsAndTheirDescendantsWithSmurfDataMatchTheGoldenMaps) {
    CWindowKav* dialog = Window("Login", nullptr, "Calc & Co", "#32770");
    dialog->SetSmurfValue("description", "The <login> dialog", nullptr, false);
    dialog->SetSmurfValue("smurfType", "Dialog", nullptr, false);
    dialog->SetSmurfValue("locator", "name=login", nullptr, false);
    auto* properties = dialog->GetToolData()->GetChildren().Add(new CXMLElement("properties"));
    properties->SetValue("dropped: it has children");
    properties->GetChildren().Add(new CXMLElement("visible"))->SetValue("true");
    properties->GetChildren().Add(new CXMLElement("empty"));
    Window("OK", dialog, "Calc & Co");
    CWindowKav* plain = Window("Frame", dialog, nullptr);
    Window("Hidden", plain, "Calc & Co");
    Window("Units", nullptr, "Ünits")->SetSmurfValue("smurfType", "Window", nullptr, false);

    EXPECT_EQ(Export(), 3) << "the written test objects are counted";
    ExpectFolderMatchesGolden(Base(), std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "golden" / "conversion" /
                                          "smurf_object_maps" / "expected");
    for (const char* application : {"Calc & Co", "Ünits"})
        EXPECT_TRUE(PassesMapSchema(Base() / application / "TestObjects.xml")) << application;
}

// The maps hold SMURF data only: the UFT descriptions that live beside it in a tagged project
// leave them as the same project without descriptions writes them.
TEST_F(SmurfObjectMapsTest, TheMapsOfATaggedProjectMatchTheGoldenMapsWithoutItsDescriptions) {
    const std::filesystem::path golden = kGolden / "smurf_maps_tagged";
    Load(golden / "project.xml");
    EXPECT_EQ(Export(), 6);
    ExpectFolderMatchesGolden(Base(), golden / "expected");
    for (const char* application : {"Shop & Co", "Stock"})
        EXPECT_TRUE(PassesMapSchema(Base() / application / "TestObjects.xml")) << application;

    for (CWindowKav* window : loaded->GetWindowList().Snapshot())
        if (CXMLElement* data = window->GetToolData(); data && data->GetName() == "smurfData")
            data->GetChildren().Delete(data->FindChild("qtpRep:Object"));
    std::filesystem::remove_all(Base());
    EXPECT_EQ(Export(), 6);
    for (const char* application : {"Shop & Co", "Stock"})
        EXPECT_EQ(Map(application), ReadBytes(golden / "expected" / application / "TestObjects.xml")) << application;
}

// The ESA test item exports write the maps of their applications beside their file: a project
// tagged for UFT writes the maps of the same project untagged.
TEST_F(SmurfObjectMapsTest, TheEsaSideMapsOfATaggedProjectAreThoseOfTheUntaggedOne) {
    const struct {
        const char* name;
        int format;
        std::vector<const char*> applications;
    } cases[] = {{"esa_dova", kFormatEsaDovaXml, {"Calc", "Helper"}}, {"esa_eud_art", kFormatEsaEudArtXml, {"Calc"}}};
    for (const auto& c : cases) {
        Load(kGolden / c.name / "project.xml");
        for (CWindowKav* window : loaded->GetWindowList().Snapshot())
            if (!window->GetParent()) GenerateUftTags(*window, 1);
        std::filesystem::remove_all(Scripts());
        ConvertInBatch(c.format);
        for (const char* application : c.applications) {
            const std::filesystem::path map = Scripts() / application / "TestObjects.xml";
            EXPECT_EQ(ReadBytes(map), ReadBytes(kGolden / c.name / "expected" / "scripts" / application / "TestObjects.xml"))
                << c.name << ": " << application;
            EXPECT_TRUE(PassesMapSchema(map)) << c.name << ": " << application;
        }
    }
}

// Extra data whose names hold colons, which readers of the maps take for prefixes that nothing
// declares: a colon is made legal as every other character a name cannot hold, in the maps of
// the SMURF export and in those the ESA test item exports write beside their file.
TEST_F(SmurfObjectMapsTest, ColonsInExtraDataNamesAreMadeLegalInEveryMap) {
    const auto addColonData = [](CWindowKav& window) {
        CXMLElement* data = window.GetToolData();
        data->GetChildren().Add(new CXMLElement("x:y:z"))->SetValue("colons");
        data->GetChildren().Add(new CXMLElement("xsi:group"))->GetChildren().Add(new CXMLElement(":lead"))->SetValue("in");
    };
    const auto expectLegal = [](const std::filesystem::path& map) {
        const std::string text = ReadBytes(map);
        EXPECT_NE(text.find("<x_y_z>colons</x_y_z>"), std::string::npos) << text;
        EXPECT_NE(text.find("<xsi_group>\r\n<_lead>in</_lead>\r\n</xsi_group>"), std::string::npos) << text;
        EXPECT_TRUE(PassesMapSchema(map)) << map;
    };
    addColonData(*Window("Login", nullptr, "Calc"));
    EXPECT_EQ(Export(), 1);
    expectLegal(Base() / "Calc" / "TestObjects.xml");

    for (const auto& [name, format] : {std::pair{"esa_dova", kFormatEsaDovaXml}, std::pair{"esa_eud_art", kFormatEsaEudArtXml}}) {
        SCOPED_TRACE(name);
        Load(kGolden / name / "project.xml");
        for (CWindowKav* window : loaded->GetWindowList().Snapshot())
            if (!window->GetParent() && window->GetSmurfValue("application") == "Calc") addColonData(*window);
        std::filesystem::remove_all(Scripts());
        ConvertInBatch(format);
        expectLegal(Scripts() / "Calc" / "TestObjects.xml");
    }
}

TEST_F(SmurfObjectMapsTest, WindowsShareTheMapOfTheirApplicationAndTheFilterPicksOne) {
    Window("A1", nullptr, "Alpha");
    Window("A2", nullptr, "Alpha");
    Window("B1", nullptr, "Beta");
    Window("None", nullptr, nullptr);
    Window("Blank", nullptr, "");

    EXPECT_EQ(Export(), 3);
    EXPECT_EQ(FilesBelow(Base()), (std::vector<std::string>{"Alpha/TestObjects.xml", "Beta/TestObjects.xml"}));
    for (const char* application : {"Alpha", "Beta"})
        EXPECT_TRUE(PassesMapSchema(Base() / application / "TestObjects.xml")) << application;
    const std::string alpha = Map("Alpha");
    EXPECT_NE(alpha.find("id_A1"), std::string::npos);
    EXPECT_NE(alpha.find("id_A2"), std::string::npos);

    std::filesystem::remove_all(Base());
    EXPECT_EQ(Export("Beta"), 1);
    EXPECT_EQ(FilesBelow(Base()), std::vector<std::string>{"Beta/TestObjects.xml"});
    EXPECT_EQ(Export("beta"), 0) << "the filter compares with case";
}

// Windows nested thousands of levels deep, on a stack too small for a walk with a call per level.
TEST_F(SmurfObjectMapsTest, TheDeepestOfAChainOfWindowsHasItsTestObject) {
    const WindowChain chain = AddChain<CWindowKav>(
        kDeepHierarchyLevels, [&](const std::string& name, CWindowKav* parent, bool) {
            return Window(name, parent, "Alpha");
        });
    int count = 0;
    RunOnSmallStack([&] { count = Export(); });
    EXPECT_EQ(count, kDeepHierarchyLevels);
    EXPECT_NE(Map("Alpha").find("id_" + chain.deepest->GetName()), std::string::npos);
}

TEST_F(SmurfObjectMapsTest, NoSmurfDataWritesNothing) {
    Window("Plain", nullptr, nullptr);
    CWindowKav* other = Window("Other", nullptr, nullptr);
    other->SetToolData(new CXMLElement("qtpRep:Object"));
    EXPECT_EQ(Export(), 0);
    EXPECT_FALSE(std::filesystem::exists(Base()));
}

TEST_F(SmurfObjectMapsTest, ApplicationNamesCannotLeaveTheBaseFolder) {
    Window("Up", nullptr, "../outside");
    Window("Slash", nullptr, "a/b");
    Window("Dot", nullptr, "..");
    EXPECT_EQ(Export(), 3);
    EXPECT_EQ(FilesBelow(Base()), (std::vector<std::string>{".._outside/TestObjects.xml", "_/TestObjects.xml",
                                                            "a_b/TestObjects.xml"}));
    EXPECT_EQ(FilesBelow(folder_).size(), 3u) << "nothing outside the base folder";
}

TEST_F(SmurfObjectMapsTest, AnExistingFolderIsReusedAndFailuresNameWhatCouldNotBeMade) {
    Window("A", nullptr, "Alpha");
    std::filesystem::create_directories(Base() / "Alpha");
    EXPECT_EQ(Export(), 1);

    std::filesystem::remove(Base() / "Alpha" / "TestObjects.xml");
    std::filesystem::create_directories(Base() / "Alpha" / "TestObjects.xml");
    Export({}, 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Cannot open file " + (Base() / "Alpha" / "TestObjects.xml").string() + " [W0791]");

    std::filesystem::remove_all(Base());
    std::filesystem::create_directories(Base());
    std::ofstream(Base() / "Alpha") << "a file in the folder's place";
    Export({}, 0);
    EXPECT_EQ(GetGlobalMessageBuffer(), "Could not create directory " + (Base() / "Alpha").string() + "! [W0695]");
}

}  // namespace
