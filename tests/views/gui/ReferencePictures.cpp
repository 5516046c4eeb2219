/*
 * Compares a drawing with a reference PNG kept in the source tree, either pixel by pixel over a
 * wxImage's RGB data or byte for byte over an encoded PNG string. When KAVRO_REFRESH_GOLDEN is
 * exactly "1", either function writes the reference from the drawing and stops there. On a
 * mismatch, each adds a failure and writes the drawing to the screenshot folder under the name
 * with a _drawn suffix.
 */
#include "tests/views/gui/ReferencePictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/GoldenFiles.h"

namespace {

// For the name "task_flow" this gives <source>/tests/views/gui/pictures/task_flow.png.
std::filesystem::path ReferenceOf(const std::string& name) {
    return std::filesystem::path(KAVRO_SOURCE_DIR) / "tests" / "views" / "gui" / "pictures" / (name + ".png");
}

// Where a drawing that differs is kept for a look.
std::filesystem::path DrawnOf(const std::string& name) {
    const std::filesystem::path folder = KAVRO_SCREENSHOT_DIR;
    // Made on every call, so writing a differing drawing works on a fresh build tree.
    std::filesystem::create_directories(folder);
    return folder / (name + "_drawn.png");
}

bool Refreshing() {
    const char* refresh = std::getenv("KAVRO_REFRESH_GOLDEN");
    // Only "1" switches to refreshing; an unset variable or any other value compares.
    return refresh && std::string(refresh) == "1";
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
    // Binary keeps the PNG bytes unchanged, and truncation leaves no tail of a longer old file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    EXPECT_TRUE(out.good()) << file;
}

}  // namespace

void ExpectPixelsMatchReference(const wxImage& drawn, const std::string& name) {
    ASSERT_TRUE(drawn.IsOk());
    if (Refreshing()) {
        EXPECT_TRUE(drawn.SaveFile(ReferenceOf(name).string(), wxBITMAP_TYPE_PNG));
        return;
    }
    const wxImage reference(ReferenceOf(name).string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(reference.IsOk()) << "no reference " << ReferenceOf(name);
    // The sizes must agree before the loop reads both buffers with the drawing's pixel count.
    ASSERT_EQ(drawn.GetSize(), reference.GetSize());
    const unsigned char* a = drawn.GetData();
    const unsigned char* b = reference.GetData();
    const long pixels = static_cast<long>(drawn.GetWidth()) * drawn.GetHeight();
    long differing = 0, first = -1;
    for (long pixel = 0; pixel < pixels; ++pixel) {
        // wxImage data holds three bytes per pixel, so pixel 5 compares bytes 15 to 17; alpha is
        // not compared.
        if (std::equal(a + 3 * pixel, a + 3 * pixel + 3, b + 3 * pixel)) continue;
        if (first < 0) first = pixel;
        ++differing;
    }
    if (!differing) return;
    // The first index splits into column and row: at width 480, index 1000 is reported as (40, 2).
    ADD_FAILURE() << differing << " pixels differ from " << ReferenceOf(name) << ", the first at ("
                  << first % drawn.GetWidth() << ", " << first / drawn.GetWidth() << "); the drawing is in "
                  << DrawnOf(name);
    EXPECT_TRUE(drawn.SaveFile(DrawnOf(name).string(), wxBITMAP_TYPE_PNG));
}

void ExpectBytesMatchReference(const std::string& png, const std::string& name) {
    if (Refreshing()) {
        Write(ReferenceOf(name), png);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(ReferenceOf(name))) << "no reference " << ReferenceOf(name);
    if (png == ReadFileBytes(ReferenceOf(name))) return;
    ADD_FAILURE() << "the picture differs from " << ReferenceOf(name) << "; it is in " << DrawnOf(name);
    Write(DrawnOf(name), png);
}
