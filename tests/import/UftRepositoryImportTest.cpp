// Importing UFT repositories: UFT's XML form of the file through the automation's backend, the
// windows completed from their descriptions, and the identification settings job.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "conversion/uft/QTP.h"
#include "model/windows/WindowTypes.h"
#include "platform/Progress.h"
#include "tests/conversion/RecordingUftAutomation.h"
#include "tests/import/RepositoryFixture.h"
#include "tests/support/Refusal.h"

namespace {

// Imports UFT repositories into the repository fixture's project and reads back the lines the
// import wrote to the fixture's own progress log.
class UftImportTest : public RepositoryTest {
protected:
    // The log's line listener is cleared; the tests read what was logged through Lines().
    UftImportTest() { progress_.Log().SetLineListener(nullptr); }

    // A new converter is made for each call with the fixture's progress, and ImportRepository's
    // result is handed to Refusal by the tests.
    int Import(const std::string& path) {
        CQTP converter(0, &progress_);
        return converter.ImportRepository(path);
    }
    const std::vector<std::string>& Lines() const { return progress_.Log().Lines(); }

    // One object of the class with these properties (name, value) and child objects.
    static std::string Object(const std::string& className, const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& properties,
                              const std::string& children = "") {
        // Each property is written twice: as a STRING property with its value, and as a
        // PropertyRef in the basic identification. For example, Object("Window", "Main",
        // {{"width", "10"}}) gives one width property of value 10, one width reference and empty
        // child objects.
        std::string text = "<qtpRep:Object Class=\"" + className + "\" Name=\"" + name + "\"><qtpRep:Properties>";
        std::string references;
        for (const auto& [property, value] : properties) {
            text += "<qtpRep:Property Name=\"" + property + "\" Type=\"STRING\"><qtpRep:Value>" + value +
                    "</qtpRep:Value></qtpRep:Property>";
            references += "<qtpRep:PropertyRef>" + property + "</qtpRep:PropertyRef>";
        }
        return text + "</qtpRep:Properties><qtpRep:BasicIdentification>" + references +
               "</qtpRep:BasicIdentification><qtpRep:ChildObjects>" + children + "</qtpRep:ChildObjects></qtpRep:Object>";
    }

    Progress progress_;
};

// A missing window yields {-1, -1, -1, -1}, a rectangle no test expects, so a failed lookup fails
// the comparison instead of dereferencing null.
WindowRect RectOf(const CWindowKav* window) { return window ? window->GetRect() : WindowRect{-1, -1, -1, -1}; }

// The XML form sits beside the repository: the last extension is replaced by .xml (a.b.tsr gives
// a.b.xml), or .xml is appended when there is none, and an .xml file is its own form.
TEST_F(UftImportTest, TheRepositoryIsReadInItsXmlFormBesideIt) {
    const std::string xml = WriteUft("src.xml", Object("Window", "Main", {{"width", "10"}}));
    const std::string bytes = ScratchFolder::Read(xml);
    struct Case {
        std::string repository;  // written with the XML text
        std::string xmlForm;
    };
    const std::string base = folder.Path().string();
    std::filesystem::create_directories(folder.Path() / "v1.2");
    const Case cases[] = {
        {base + "/a.b.tsr", base + "/a.b.xml"},
        {base + "/repo", base + "/repo.xml"},
        {base + "/v1.2/repo", base + "/v1.2/repo.xml"},
        {xml, xml},
    };
    for (const Case& c : cases) {
        // Each repository gets the same XML bytes, except the XML file itself, which already holds
        // them.
        if (c.repository != xml) folder.Write(std::filesystem::path(c.repository).lexically_relative(base), bytes);
        // Emptying the window list makes each case's Main window come from its own import.
        app.GetWindowList().DeleteAll();
        EXPECT_EQ(Refusal([&] { return Import(c.repository); }), "") << c.repository;
        EXPECT_EQ(ScratchFolder::Read(c.xmlForm), bytes) << c.repository;
        EXPECT_NE(Window("Main"), nullptr) << c.repository;
    }
    // The dot in the folder name v1.2 is never taken as an extension, so no v1.xml appears.
    EXPECT_FALSE(std::filesystem::exists(base + "/v1.xml"));
}

TEST_F(UftImportTest, ARepositoryThatIsNoXmlCannotBeRead) {
    // A file that exists but is not XML and a file that does not exist both give the same W0880
    // refusal.
    const std::string binary = folder.Write("binary.tsr", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10));
    EXPECT_EQ(Refusal([&] { return Import(binary); }), "Could not export object repository '" + binary +
                                                           "' as XML! [W0880]");
    const std::string missing = (folder.Path() / "missing.tsr").string();
    EXPECT_EQ(Refusal([&] { return Import(missing); }), "Could not export object repository '" + missing +
                                                            "' as XML! [W0880]");
    // Neither failure leaves an XML form on disk or a window in the project.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "binary.xml"));
    EXPECT_EQ(app.GetWindowList().GetCount(), 0u);
}

// Imports the login fixture and checks how each object's type, caption, parent and rectangle are
// derived from its described properties.
TEST_F(UftImportTest, WindowsGetTheirPlaceCaptionAndNameFromTheirDescriptions) {
    std::vector<CWindowKav*> announced;
    // The hook records each window the import announces; only the top window Login is expected.
    SetImportedWindowHook([&](CWindowKav* window) { announced.push_back(window); });
    ASSERT_EQ(Refusal([&] { return Import(Fixture("uft_login.xml")); }), "");

    CWindowKav* login = Window("Login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->GetType(), kWndDialogBox);
    EXPECT_EQ(login->GetCaption(), "Login");
    EXPECT_EQ(login->GetImportTool(), 7);
    // Placed at 0, 0 as a top window, grown to hold the OK button.
    EXPECT_EQ(RectOf(login), (WindowRect{0, 0, 575, 403}));

    CWindowKav* user = Window("Username");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->GetCaption(), "User name");  // no text, innertext or label: the name
    EXPECT_EQ(user->GetParent(), login);
    EXPECT_EQ(RectOf(user), (WindowRect{90, 20, 240, 41}));
    // The OK button ends at 575, 403, which is the corner Login was grown to.
    EXPECT_EQ(RectOf(Window("OK")), (WindowRect{500, 380, 575, 403}));

    // A Windows object of the button class is a group box: its label is the caption, its
    // absolute position its place; its check box lies at 0, 0 and widens it.
    CWindowKav* options = Window("Options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetType(), kWndGroupBox);
    EXPECT_EQ(options->GetCaption(), "Options");
    EXPECT_EQ(options->GetParent(), login);
    EXPECT_EQ(RectOf(options), (WindowRect{15, 60, 315, 120}));
    ASSERT_NE(Window("Rememberme"), nullptr);
    EXPECT_EQ(Window("Rememberme")->GetParent(), options);
    EXPECT_EQ(RectOf(Window("Rememberme")), (WindowRect{0, 0, 300, 17}));

    // Without size: the menu bar stays; the banner goes with its logo.
    ASSERT_NE(Window("Menu"), nullptr);
    EXPECT_EQ(RectOf(Window("Menu")), (WindowRect{}));
    EXPECT_EQ(Window("Banner"), nullptr);
    EXPECT_EQ(Window("Logo"), nullptr);
    // The four children are Username, OK, Options and Menu; together with Login and Rememberme
    // they make the six windows counted below.
    EXPECT_EQ(login->GetChildren().size(), 4u);

    // The rectangle holds the geometry now; the rest of the description stays.
    EXPECT_EQ(login->GetToolData()->FindByAttribute("qtpRep:Property", "Name", "x"), nullptr);
    EXPECT_EQ(login->GetToolData()->FindNamedValue("qtpRep:PropertyRef", "height"), nullptr);
    EXPECT_EQ(login->GetQtpPropertyValue("nativeclass"), "#32770");
    EXPECT_NE(login->GetToolData()->FindNamedValue("qtpRep:PropertyRef", "text"), nullptr);

    EXPECT_EQ(announced, std::vector<CWindowKav*>{login});
    EXPECT_EQ(app.GetWindowList().GetCount(), 6u);
    const std::vector<std::string>& lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    // No UFT runs here, so the log names no connection to it.
    EXPECT_EQ(lines.front(), "Dialog Login");
    // The warning about Banner's missing size comes just before the final count of six imported
    // objects.
    EXPECT_EQ(lines[lines.size() - 2], "No size information available for window 'Banner'. Please initialize object "
                                       "identification settings before recording an object repository in UFT! [W1187]");
    EXPECT_EQ(lines.back(), "6 UFT objects successfully imported! [I0033]");
}

// The SAP and web fixture checks placement by absolute positions and the GUI ids the import
// assigns.
TEST_F(UftImportTest, SapAndWebObjectsArePlacedByTheirAbsolutePositions) {
    ASSERT_EQ(Refusal([&] { return Import(Fixture("uft_sap_web.xml")); }), "");
    // A SAP session needs no size; each SAP window starts a base for the objects after it.
    EXPECT_EQ(RectOf(Window("Session")), (WindowRect{0, 0, 800, 600}));
    EXPECT_EQ(RectOf(Window("SAPEasyAccess")), (WindowRect{0, 0, 800, 600}));
    EXPECT_EQ(RectOf(Window("Save")), (WindowRect{50, 60, 70, 80}));
    EXPECT_EQ(RectOf(Window("Second")), (WindowRect{0, 0, 400, 300}));
    EXPECT_EQ(RectOf(Window("Field")), (WindowRect{10, 20, 110, 40}));
    EXPECT_EQ(Window("Field")->GetGuiID(), 991);
    // A web page lies at 0, 0 of its browser; its button is placed relative to it.
    EXPECT_EQ(RectOf(Window("Home")), (WindowRect{0, 0, 1000, 650}));
    EXPECT_EQ(RectOf(Window("Buy")), (WindowRect{100, 50, 160, 74}));
    EXPECT_EQ(Window("Buy")->GetCaption(), "Buy now");
    EXPECT_EQ(Window("Buy")->GetGuiID(), 995);
}

TEST_F(UftImportTest, PositionsFollowTheParentUnlessItIsAnOwnedWindow) {
    // Panel holds its x and y; Near's are taken relative to Panel; Owner is an owned window, so
    // Owned keeps its own x and y; Flat has only absolute values and no height.
    const std::string objects =
        Object("Window", "Top", {{"width", "500"}, {"height", "400"}},
               Object("WinObject", "Panel", {{"x", "100"}, {"y", "50"}, {"width", "200"}, {"height", "100"}},
                      Object("WinButton", "Near", {{"x", "130"}, {"y", "40"}, {"width", "10"}, {"height", "10"}})) +
                   Object("Window", "Owner", {{"is owned window", "-1"}, {"x", "40"}, {"width", "300"}, {"height", "300"}},
                          Object("WinButton", "Owned", {{"x", "70"}, {"y", "5"}, {"width", "10"}, {"height", "10"}})) +
                   Object("WinButton", "Flat", {{"abs_x", "-3"}, {"abs_y", "7"}, {"width", "1"}}));
    ASSERT_EQ(Refusal([&] { return Import(WriteUft("positions.xml", objects)); }), "");
    // Panel 100, 50 with size 200 by 100 gives right 300 and bottom 150.
    EXPECT_EQ(RectOf(Window("Panel")), (WindowRect{100, 50, 300, 150}));
    // Near: 130 - 100 = 30 and 40 - 50 = -10, raised to 0; adding the size 10 by 10 gives 40, 10.
    EXPECT_EQ(RectOf(Window("Near")), (WindowRect{30, 0, 40, 10}));  // 40 - 50 raised to 0
    // Owner has no y, so its top is 0; 40 + 300 gives right 340.
    EXPECT_EQ(RectOf(Window("Owner")), (WindowRect{40, 0, 340, 300}));
    // Owned is not shifted by Owner's x of 40.
    EXPECT_EQ(RectOf(Window("Owned")), (WindowRect{70, 5, 80, 15}));
    // abs_x -3 is raised to 0, abs_y is 7, and with no height the bottom equals the top.
    EXPECT_EQ(RectOf(Window("Flat")), (WindowRect{0, 7, 1, 7}));
}

// The caption is the first of text, innertext and label that is not empty, else the name.
TEST_F(UftImportTest, TheCaptionIsTheFirstTextPropertyThatHoldsOne) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> properties;
        const char* caption;
    };
    // The properties are listed in an order different from the precedence, so the result shows the
    // precedence rather than the file's order.
    const Case cases[] = {
        {"All", {{"label", "L"}, {"innertext", "I"}, {"text", "T"}}, "T"},
        {"EmptyText", {{"text", ""}, {"label", "L"}, {"innertext", "I"}}, "I"},
        {"LabelOnly", {{"text", ""}, {"innertext", ""}, {"label", "L"}}, "L"},
        {"NoneHeld", {{"text", ""}}, "NoneHeld"},
    };
    std::string objects;
    for (const Case& c : cases) {
        auto properties = c.properties;
        // A width is added to every case, since a window without size can be left out, as Banner
        // is in the login test.
        properties.emplace_back("width", "10");
        objects += Object("Window", c.name, properties);
    }
    ASSERT_EQ(Refusal([&] { return Import(WriteUft("captions.xml", objects)); }), "");
    for (const Case& c : cases) {
        ASSERT_NE(Window(c.name), nullptr) << c.name;
        EXPECT_EQ(Window(c.name)->GetCaption(), c.caption) << c.name;
    }
}

// A window the table refuses ends the import: the windows before it stay, it and the ones after
// it are deleted, and their parents in the project no longer hold them.
TEST_F(UftImportTest, AWindowTheTableRefusesEndsTheImport) {
    // The refusal of OK, the third object in the login fixture, ends the import there, so only
    // Login and Username remain.
    RefuseWindowNamed("OK");
    EXPECT_EQ(Refusal([&] { return Import(Fixture("uft_login.xml")); }), "refused");
    ASSERT_NE(Window("Login"), nullptr);
    EXPECT_NE(Window("Username"), nullptr);
    EXPECT_EQ(Window("OK"), nullptr);
    EXPECT_EQ(Window("Options"), nullptr);
    EXPECT_EQ(Window("Login")->GetChildren(), std::vector<CWindowKav*>{Window("Username")});
    EXPECT_EQ(app.GetWindowList().GetCount(), 2u);
    // A refused import writes no success count line.
    for (const std::string& line : Lines()) EXPECT_EQ(line.find("[I0033]"), std::string::npos) << line;
}

TEST_F(UftImportTest, AFileThatBreaksOffImportsNothing) {
    const std::string text = ScratchFolder::Read(Fixture("uft_login.xml"));
    // The text is cut 200 characters after "Remember me", so the objects before it are complete
    // but the file is not.
    const std::string path = folder.Write("cut.xml", text.substr(0, text.find("Remember me") + 200));
    EXPECT_NE(Refusal([&] { return Import(path); }).find("[W1110]"), std::string::npos);
    // No window is kept, not even those read completely before the break.
    EXPECT_EQ(app.GetWindowList().GetCount(), 0u);
}

// Runs the identification settings job against a RecordingUftAutomation that shares state_, so a
// test sets the environments and indices before the job and reads the recorded calls after it.
class UftIdentificationTest : public UftImportTest {
protected:
    int Configure(int reset) {
        CQTP converter(0, &progress_, std::make_unique<RecordingUftAutomation>(state_));
        return converter.ConfigureIdentification(reset);
    }
    // The calls that change or look for the class's identifying properties.
    std::vector<std::string> CallsFor(const std::string& className) const {
        std::vector<std::string> calls;
        for (const std::string& call : state_->calls)
            if (call.find(" " + className + " ") != std::string::npos) calls.push_back(call);
        return calls;
    }

    std::shared_ptr<RecordingUftAutomation::State> state_ = std::make_shared<RecordingUftAutomation::State>();
};

// Each of x, abs_x, y, abs_y, width and height is looked up among the offered properties and then
// added, which gives 12 calls per class.
TEST_F(UftIdentificationTest, ConfigureAddsTheGeometryToTheClassesOfActiveEnvironments) {
    state_->environments = {{"Siebel", "Active"}, {"SAP", "Active"}, {"Java", "Inactive"}};
    state_->offeredIndex = 0;
    ASSERT_EQ(Refusal([&] { return Configure(0); }), "");
    EXPECT_EQ(CallsFor("WinButton"),
              (std::vector<std::string>{"FindOfferedProperty WinButton x", "AddIdentifyingProperty WinButton x",
                                        "FindOfferedProperty WinButton abs_x", "AddIdentifyingProperty WinButton abs_x",
                                        "FindOfferedProperty WinButton y", "AddIdentifyingProperty WinButton y",
                                        "FindOfferedProperty WinButton abs_y", "AddIdentifyingProperty WinButton abs_y",
                                        "FindOfferedProperty WinButton width", "AddIdentifyingProperty WinButton width",
                                        "FindOfferedProperty WinButton height",
                                        "AddIdentifyingProperty WinButton height"}));
    // SAP's windows get no x and y; its web classes do. Siebel and inactive Java stay as they are.
    EXPECT_EQ(CallsFor("SAPGuiButton").size(), 8u);
    EXPECT_EQ(CallsFor("SAPButton").size(), 12u);
    EXPECT_TRUE(CallsFor("SiebButton").empty());
    EXPECT_TRUE(CallsFor("JavaButton").empty());
    const std::vector<std::string>& lines = Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UFT does not permit changing the settings for Siebel! [W1194]"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Configuring UFT environment 'SAP'"), lines.end());
    EXPECT_EQ(lines.back(), "UFT object repository settings successfully configured! [I0003]");
    // UFT, launched for the job, is closed again.
    EXPECT_EQ(state_->calls.back(), "Quit");
}

TEST_F(UftIdentificationTest, ResetRemovesWhatIdentifiesAndOnlyOfferedPropertiesAreAdded) {
    state_->environments = {{"SAP", "Active"}};
    // Resetting removes identifying properties first; the recording gives index 3 for each one
    // found, so a removal of index 3 is the second call for SAPGuiButton.
    state_->identifyingIndex = 3;
    ASSERT_EQ(Refusal([&] { return Configure(1); }), "");
    EXPECT_EQ(CallsFor("SAPGuiButton").size(), 12u);
    EXPECT_EQ(CallsFor("SAPGuiButton")[1], "RemoveIdentifyingProperty SAPGuiButton 3");
    EXPECT_EQ(Lines().back(), "UFT object repository settings successfully reset! [I0034]");

    state_->calls.clear();
    // With no offered property found, nothing may be added.
    state_->offeredIndex = -1;
    ASSERT_EQ(Refusal([&] { return Configure(0); }), "");
    for (const std::string& call : state_->calls) EXPECT_FALSE(call.starts_with("AddIdentifyingProperty")) << call;
}

TEST_F(UftIdentificationTest, WithoutUftThereAreNoSettingsToChange) {
    MessageLog jobLog;
    // Without a running UFT the settings job fails with W1181 and writes nothing to the log it is
    // given.
    EXPECT_EQ(Refusal([&] { return RunUftIdentificationSettings(0, jobLog); }),
              "Failed to change UFT object identification settings! [W1181]");
    EXPECT_EQ(jobLog.Lines(), std::vector<std::string>{}) << "no UFT runs to connect to";
    // The import job reports into the log it is given.
    EXPECT_EQ(Refusal([&] { return RunUftRepositoryImport(Fixture("uft_sap_web.xml"), jobLog); }), "");
    EXPECT_EQ(jobLog.Lines().back(), "8 UFT objects successfully imported! [I0033]");
}

}  // namespace
