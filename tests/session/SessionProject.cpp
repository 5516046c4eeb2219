#include "SessionProject.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string WriteSessionProject(const std::filesystem::path& folder) {
    const std::filesystem::path source = KAVRO_SOURCE_DIR;
    std::string main = ReadBytes(source / "examples/insurance/Insurance.xml");
    const std::size_t project = main.find("<PROJECT ");
    const std::size_t end = main.find("/>", project);
    if (project == std::string::npos || end == std::string::npos) throw std::runtime_error("the sample has no project");
    main.replace(end, 2, std::string(">\n<FILE ID=\"F_ReportLib\" Path=\"") + kSessionLibraryFile + "\"/>\n</PROJECT>");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(source / "tests/session/fixtures" / kSessionLibraryFile, folder / kSessionLibraryFile,
                               std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path path = folder / "Insurance.xml";
    std::ofstream(path, std::ios::binary) << main;
    return path.string();
}
