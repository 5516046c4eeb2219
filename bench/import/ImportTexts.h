#pragma once
// The texts of the imports' input files as the benchmarks write them: an object of a UFT object
// repository in its XML form, the repository around the objects, a line of a recorded Java GUI
// description, and a file in the temporary folder.
#include <filesystem>
#include <fstream>
#include <string>

namespace import_texts {

inline std::string N(int number) { return std::to_string(number); }

inline std::string UftProperty(const std::string& name, const std::string& type, const std::string& value) {
    return "<qtpRep:Property Name=\"" + name + "\" Hidden=\"0\" ReadOnly=\"0\" Type=\"" + type +
           "\">\n<qtpRep:Value RegularExpression=\"0\">" + value + "</qtpRep:Value>\n</qtpRep:Property>\n";
}

inline std::string UftObject(const std::string& className, const std::string& name, const std::string& text, int x,
                             int y, int width, int height, const std::string& children) {
    return "<qtpRep:Object Class=\"" + className + "\" Name=\"" + name + "\">\n<qtpRep:Properties>\n" +
           UftProperty("text", "STRING", text) + UftProperty("nativeclass", "STRING", className) +
           UftProperty("x", "NUMBER", N(x)) + UftProperty("y", "NUMBER", N(y)) +
           UftProperty("width", "NUMBER", N(width)) + UftProperty("height", "NUMBER", N(height)) +
           "</qtpRep:Properties>\n<qtpRep:BasicIdentification>\n<qtpRep:PropertyRef>text</qtpRep:PropertyRef>\n"
           "<qtpRep:PropertyRef>nativeclass</qtpRep:PropertyRef>\n</qtpRep:BasicIdentification>\n"
           "<qtpRep:SmartIdentification Algorithm=\"Mercury.TolerantPriority\" Active=\"1\"/>\n<qtpRep:Comments/>\n"
           "<qtpRep:ChildObjects>\n" + children + "</qtpRep:ChildObjects>\n</qtpRep:Object>\n";
}

inline std::string UftRepositoryText(const std::string& objects) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<qtpRep:ObjectRepository xmlns:qtpRep=\"http://www.mercury.com/qtp/ObjectRepository\">\n"
           "<qtpRep:Objects>\n" + objects + "</qtpRep:Objects>\n<qtpRep:Parameters/>\n</qtpRep:ObjectRepository>\n";
}

// A control of the Java GUI description, 200 wide and 20 high, at the depth given by its TABs.
inline std::string KvjLine(const std::string& keyword, const std::string& caption, int depth, int top,
                           const char* extra) {
    const std::string separator = "\xB6";
    return std::string(static_cast<size_t>(depth), '\t') + keyword + separator + separator + "javax.swing.J" + keyword +
           separator + caption + separator + "10" + separator + N(top) + separator + "200" + separator +
           N(top + 20) + separator + "1" + separator + "1" + extra + "\r\n";
}

inline std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

}  // namespace import_texts
