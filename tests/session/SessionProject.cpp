/*
 * Writes a session project into a folder from the sample in the source tree and the session
 * fixtures. Every kind gets both libraries, an import source and a truncated file. Only the main
 * file differs by kind, and its path is returned. The sample is edited as text, and each edit
 * throws when the text it looks for is missing.
 */
#include "SessionProject.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

const std::filesystem::path kSource = KAVRO_SOURCE_DIR;

void Write(const std::filesystem::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void CopyFixture(const char* name, const std::filesystem::path& folder) {
    // Overwrites, so a folder that already holds the file does not make the copy fail.
    std::filesystem::copy_file(kSource / "tests/session/fixtures" / name, folder / name,
                               std::filesystem::copy_options::overwrite_existing);
}

std::string Sample() { return ReadBytes(kSource / "examples/insurance/Insurance.xml"); }

// The sample's PROJECT element with the FILE entries inside it.
std::string WithFiles(std::string project, const std::string& files) {
    // The first "<PROJECT " and the first "/>" after it: the element must be self-closing, and its
    // "/>" becomes ">", the entries and a closing tag.
    const std::size_t start = project.find("<PROJECT ");
    const std::size_t end = project.find("/>", start);
    // When start is npos, the second find also gives npos, so this one test covers both.
    if (start == std::string::npos || end == std::string::npos) throw std::runtime_error("the sample has no project");
    project.replace(end, 2, ">\n" + files + "</PROJECT>");
    return project;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // Only the first occurrence is replaced; a missing one throws rather than writing a project
    // without the edit.
    if (at == std::string::npos) throw std::runtime_error("the sample lacks " + from);
    text.replace(at, from.size(), to);
}

// Another project of the same model: a window's caption changed, a new window and requirement.
std::string ImportSource() {
    std::string other = Sample();
    Replace(other, "Caption=\"Insurance Premium Calculation\"", "Caption=\"Premium Calculator\"");
    // The new requirement and window go just before the Q_AgeRules requirement.
    Replace(other, "<REQ ID=\"Q_AgeRules\"",
            "<REQ ID=\"Q_Imported\" Name=\"R9\" Title=\"Imported\" Descr=\"Came with the import.\"/>\n"
            "<WND ID=\"W_Imported\" Name=\"Imported\" Type=\"2\" Class=\"#32770\" Caption=\"Imported\" Method=\"C\" "
            "Style=\"-1865940864\" PosR=\"150\" PosB=\"80\"/>\n<REQ ID=\"Q_AgeRules\"");
    return other;
}

}  // namespace

SessionProjectKind ProjectOfSeed(std::uint64_t seed, ActionMix mix) {
    if (mix == ActionMix::FrameEdits) return SessionProjectKind::SampleWithLibrary;
    // The remainder follows the enum's order: seed 7 gives 1, ReadOnlyMaster; seed 9 gives 0.
    return static_cast<SessionProjectKind>(seed % 3);
}

const char* ProjectName(SessionProjectKind project) {
    switch (project) {
        case SessionProjectKind::SampleWithLibrary: return "the sample with a writable library";
        case SessionProjectKind::ReadOnlyMaster: return "a project on the read-only sample with a writable library";
        default: return "the sample with libraries of reports and of data";
    }
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string WriteSessionProject(const std::filesystem::path& folder, SessionProjectKind project) {
    std::filesystem::create_directories(folder);
    for (const char* fixture : {kSessionLibraryFile, kSpareLibraryFile}) CopyFixture(fixture, folder);
    Write(folder / kImportSourceFile, ImportSource());
    // It ends in the middle of the PROJECT element's ID attribute.
    Write(folder / kBrokenImportFile, "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KAVRO_DATA Version=\"12.4\">\n<PROJECT ID=");
    const std::string library = std::string("<FILE ID=\"F_ReportLib\" Path=\"") + kSessionLibraryFile + "\"/>\n";
    switch (project) {
        case SessionProjectKind::SampleWithLibrary:
            Write(folder / "Insurance.xml", WithFiles(Sample(), library));
            return (folder / "Insurance.xml").string();
        case SessionProjectKind::ReadOnlyMaster:
            // The sample is written unchanged as the master, and the Regression fixture is the
            // main file returned.
            Write(folder / "Insurance.xml", Sample());
            CopyFixture("Regression.xml", folder);
            return (folder / "Regression.xml").string();
        default:
            CopyFixture("DataLibrary.xml", folder);
            // The data library's entry follows the report library's.
            Write(folder / "Insurance.xml", WithFiles(Sample(), library + "<FILE ID=\"F_DataLib\" Path=\"DataLibrary.xml\"/>\n"));
            return (folder / "Insurance.xml").string();
    }
}
