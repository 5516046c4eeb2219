// The user code a Ranorex recording calls: methods that call each other along a chain thousands
// long, or round in a circle, on a stack too small for a walk with a call per method.
#include <gtest/gtest.h>

#include <fstream>

#include "ConversionFixture.h"
#include "conversion/framework/OutputFormats.h"
#include "platform/InstallationData.h"
#include "platform/Registry.h"
#include "tests/import/SmallStack.h"

namespace {

// 3,000 links overflow a walk with a call per method under the sanitizers.
constexpr int kChainLength = 3000;

std::string ChainMethod(int link) { return "Chain" + std::to_string(link); }

class RanorexUserCodeChainTest : public ConversionTest {
protected:
    // An installation whose user code template holds methods Chain0 .. Chain<length-1>, each
    // calling itself and the next, the last the first again.
    void InstallChainedMethods(int length) {
        const std::filesystem::path installation = folder_ / "installation";
        std::filesystem::create_directories(installation);
        std::filesystem::copy(FindInstallationFolder() / "RanorexAddIn", installation / "RanorexAddIn",
                              std::filesystem::copy_options::recursive);
        std::ofstream methods(installation / "RanorexAddIn" / "UserCodeMethods.txt",
                              std::ios::binary | std::ios::app);
        for (int link = 0; link < length; ++link) {
            const std::string name = ChainMethod(link);
            methods << "KAVRO_DEF " << name << "\n\t\tpublic void " << name << "()\n\t\t{\n\t\t\t" << name
                    << "();\n\t\t\t" << ChainMethod((link + 1) % length) << " ();\n\t\t}\n";
        }
        WriteRegistryString(SettingsHive::LocalMachine, std::string(kProductKey), "InstallationDir",
                            installation.string(), kRegistryText);
    }
};

// Each method is written once, after the one that calls it.
TEST_F(RanorexUserCodeChainTest, EveryMethodOfALongChainIsWrittenOnceInTheOrderOfTheCalls) {
    InstallChainedMethods(kChainLength);
    app.SetExePath("demo.exe");
    CTestCase* testCase = AddTaskTestCase(project.AddTask("SignIn", root_), 1, 0);
    AddEventStep(testCase, "Code", nullptr, "")->SetCommands(ChainMethod(0) + "();");
    RunOnSmallStack([&] { ConvertInBatch(kFormatRanorex); });
    EXPECT_EQ(TestInteraction().Texts(), std::vector<std::string>{});

    const std::string code = ReadBytes(ProjectFolder() / "Demo" / "SignIn_001.UserCode.cs");
    size_t written = 0;
    size_t last = 0;
    for (size_t at = code.find("public void Chain"); at != std::string::npos; at = code.find("public void Chain", at + 1)) {
        ++written;
        last = at;
    }
    EXPECT_EQ(written, static_cast<size_t>(kChainLength));
    const std::string lastMethod = "public void " + ChainMethod(kChainLength - 1) + "()";
    EXPECT_EQ(code.compare(last, lastMethod.size(), lastMethod), 0);
    EXPECT_LT(code.find("public void UserMethod_1()"), code.find("public void " + ChainMethod(0) + "()"));
    EXPECT_LT(code.find("public void " + ChainMethod(0) + "()"), code.find("public void " + ChainMethod(1) + "()"));
}

}  // namespace
