/*
 * Builds the quality manager's XML text from fixed fragments. BuildRqmTestScript returns a whole
 * test script as one string, while WriteRqmTestCase writes a test case to a ScriptFile piece by
 * piece, taking the three sections that SplitRqmDescription cut from a task description. Titles
 * and plain texts are escaped through Text or Attribute. Step and section texts are first turned
 * into XHTML paragraphs by the converter and then wrapped in an XHTML div. Every server reference
 * is kServer, then a service path, then the placeholder built from a file name.
 */
#include "conversion/ibmqm/RqmFiles.h"

#include <string_view>

#include "conversion/framework/ScriptFile.h"
#include "conversion/xml/XMLConverter.h"
#include "model/TestStep.h"
#include "persistence/XMLInterface.h"

namespace {

// The quality manager's server, its users and its published namespaces.
constexpr std::string_view kServer = "https://qm.example.com:9443";
constexpr std::string_view kAttachmentService =
    "/qm/secure/service/com.ibm.rqm.integration.service.IIntegrationService/resources/[PROJEKTNAME]/attachment/";
constexpr std::string_view kTestScriptService =
    "/qm/service/com.ibm.rqm.integration.service.IIntegrationService/resources/[PROJEKTNAME]/testscript/";
constexpr std::string_view kContributors = "/jts/resource/itemName/com.ibm.team.repository.Contributor/";
constexpr std::string_view kCreator = "kavro";

constexpr std::string_view kQmNamespace = "http://jazz.net/xmlns/alm/qm/v0.1/";
constexpr std::string_view kTestScriptNamespace = "http://jazz.net/xmlns/alm/qm/v0.1/testscript/v0.1/";
constexpr std::string_view kXhtmlNamespace = "http://www.w3.org/1999/xhtml";
constexpr std::string_view kNamespaces =
    " xmlns=\"http://jazz.net/xmlns/alm/qm/v0.1/\""
    " xmlns:jzalm=\"http://jazz.net/xmlns/alm/v0.1/\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:ts=\"http://jazz.net/xmlns/alm/qm/v0.1/testscript/v0.1/\""
    " xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\""
    " xmlns:er=\"http://jazz.net/xmlns/alm/qm/v0.1/executionresult/v0.1\"";

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Separates the sections of a task description; SplitRqmDescription steps over kMarker.size()
// bytes past each marker it finds.
constexpr std::string_view kMarker = "§§§";

// The same term and value pairs are written in this order into every test case, inserted without
// escaping.
constexpr const char* kCategories[][2] = {
    {"Betroffene Verbundkomponenten", "JVP"},
    {"Fachlich-Technisch", "fachlich"},
    {"Priorität", "3-standard"},
    {"Testdaten Status", "Zu konkretisieren"},
    {"Testfallerstellung Status", "2 TF definiert"},
};

// Attribute is used for every value placed inside quotes, and Text for element content.
std::string Text(std::string_view text) { return CXMLInterface::EscapeText(text, false); }
std::string Attribute(std::string_view text) { return CXMLInterface::EscapeText(text, true); }

// For example, Placeholder("Login_TS.xml") gives "[RESOURCE FILE:Login_TS.xml]".
std::string Placeholder(std::string_view file) { return "[RESOURCE FILE:" + std::string(file) + "]"; }
std::string AttachmentUrl(std::string_view file) {
    return std::string(kServer) + std::string(kAttachmentService) + Placeholder(file);
}

std::string Div(std::string_view content) {
    return "<div xmlns=\"" + std::string(kXhtmlNamespace) + "\">" + std::string(content) + "</div>";
}

// The creator name appears twice, as the end of the resource path and as the element text; the
// owner points at the contributors path with no name after it.
std::string CreatorAndOwner() {
    const std::string contributors = std::string(kServer) + std::string(kContributors);
    return "<dc:creator rdf:resource=\"" + contributors + std::string(kCreator) + "\">" + std::string(kCreator) +
           "</dc:creator>\n<jzalm:owner rdf:resource=\"" + contributors + "\"/>\n";
}

// The input names a file attached to the step, shown as a picture that opens it.
std::string AttachedPicture(const std::string& input) {
    // Both are escaped as attributes because they end up in href, src, id and alt; the link and
    // the image point at the same attachment.
    const std::string url = Attribute(AttachmentUrl(input));
    const std::string placeholder = Attribute(Placeholder(input));
    return "<p>\n<a href=\"" + url + "\" target=\"_blank\"><img src=\"" + url + "\" border=\"0\" id=\"" + placeholder +
           "\" alt=\"" + placeholder + "\"/></a>\n</p>\n";
}

std::string Step(const CTestStep& step) {
    std::string description = CXMLConverter::ToXhtmlParagraphs(step.GetDescription());
    // The picture for a non-empty input is added after the description paragraphs, so both share
    // one div.
    if (!step.GetInput().empty()) description += AttachedPicture(step.GetInput());
    return "<step xmlns=\"" + std::string(kTestScriptNamespace) + "\" type=\"execution\">\n<description>" +
           Div(description) + "</description>\n<expectedResult>" +
           Div(CXMLConverter::ToXhtmlParagraphs(step.GetExpectedResult())) + "</expectedResult>\n</step>\n";
}

// For example, the element "testCaseDesign" becomes
// <com.ibm.rqm.planning.editor.section.testCaseDesign extensionDisplayName="..."> around a div.
// The content goes in as it is, already XHTML.
std::string PlanningSection(std::string_view element, std::string_view key, std::string_view content) {
    const std::string name = "com.ibm.rqm.planning.editor.section." + std::string(element);
    return "<" + name + " extensionDisplayName=\"" + std::string(key) + "\">" + Div(content) + "</" + name + ">\n";
}

}  // namespace

std::string BuildRqmTestScript(const std::string& title, const std::string& description,
                               const std::vector<const CTestStep*>& steps) {
    std::string text(kDeclaration);
    text += "<testscript" + std::string(kNamespaces) + ">\n";
    text += "<dc:title>" + Text(title) + "</dc:title>\n";
    // With an empty description, the dc:description element is left out entirely.
    if (!description.empty()) text += "<dc:description>" + Text(description) + "</dc:description>\n";
    text += CreatorAndOwner();
    text += "<steps xmlns=\"" + std::string(kQmNamespace) + "\">\n";
    for (const CTestStep* step : steps)
        if (!step->GetDescription().empty() || !step->GetExpectedResult().empty()) text += Step(*step);
    return text + "</steps>\n</testscript>\n";
}

bool SplitRqmDescription(const std::string& text, RqmSections& sections) {
    // The output is reset first, so sections with no marker stay empty instead of keeping values
    // from an earlier call.
    sections = {};
    std::string* parts[] = {&sections.preconditions, &sections.design, &sections.expectedResults};
    size_t found = 0;
    // Text before the first marker is ignored. Each section runs from just past its marker to the
    // next marker, and the loop stops after three, so anything after a fourth marker is dropped.
    // For example, "§§§a§§§b§§§c" gives a, b and c and returns true; "x§§§a§§§b" gives a and b, an
    // empty expected result, and returns false.
    for (size_t at = text.find(kMarker); at != std::string::npos && found < std::size(parts); ++found) {
        const size_t begin = at + kMarker.size();
        at = text.find(kMarker, begin);
        *parts[found] = text.substr(begin, at == std::string::npos ? std::string::npos : at - begin);
    }
    return found == std::size(parts);
}

void WriteRqmTestCase(ScriptFile& file, const std::string& title, const std::vector<std::string>& scriptFiles,
                      const RqmSections& sections) {
    // Writes the declaration, title, attachments, creator and owner, weight, design, expected
    // results, preconditions, empty test data section, categories and script references, in that
    // order.
    file.Write(kDeclaration);
    file.Write("<testcase" + std::string(kNamespaces) + ">\n");
    file.Write("<dc:title>" + Text(title) + "</dc:title>\n");
    // Each script file is referenced twice: here as an attachment, and below as a test script
    // under the test script service path.
    for (const std::string& name : scriptFiles) file.Write("<attachment href=\"" + Attribute(AttachmentUrl(name)) + "\"/>\n");
    file.Write(CreatorAndOwner());
    file.Write("<weight xmlns=\"" + std::string(kQmNamespace) + "\">100</weight>\n");
    file.Write(PlanningSection("testCaseDesign", "RQM-KEY-TC-DESIGN-TITLE",
                               CXMLConverter::ToXhtmlParagraphs(sections.design)));
    file.Write(PlanningSection("testCaseExpectedResults", "RQM-KEY-TC-EXP-RESULTS-TITLE",
                               CXMLConverter::ToXhtmlParagraphs(sections.expectedResults)));
    file.Write(PlanningSection("testCasePreCondition", "RQM-KEY-TC-PRE-COND-TITLE",
                               "<p><b>Vorbedingungen</b></p>\n" + CXMLConverter::ToXhtmlParagraphs(sections.preconditions)));
    // The test data section is always written, with an empty div.
    file.Write(PlanningSection("dynamicSection_Testdaten", "Testdaten", ""));
    for (const auto& [term, value] : kCategories)
        file.Write("<category term=\"" + std::string(term) + "\" value=\"" + std::string(value) + "\"/>\n");
    for (const std::string& name : scriptFiles)
        file.Write("<testscript href=\"" +
                   Attribute(std::string(kServer) + std::string(kTestScriptService) + Placeholder(name)) + "\"/>\n");
    file.Write("</testcase>\n");
}
