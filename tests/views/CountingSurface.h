#pragma once
// A surface for tests and benchmarks: every character is 6 units wide and a line as high as its
// font; it counts what is measured and keeps what is drawn.
#include <string>
#include <vector>

#include "views/drawing/TextLines.h"
#include "views/drawing/TextSurface.h"

class CountingSurface : public TextSurface {
public:
    static constexpr int kCharWidth = 6;

    ViewSize Measure(const std::string& text, const TextFont& font, int wrapWidth) const override {
        ++measured;
        const auto width = [](const std::string& line) { return static_cast<int>(line.size()) * kCharWidth; };
        const std::vector<std::string> lines = BreakIntoLines(text, wrapWidth, width);
        ViewSize size{0, static_cast<int>(lines.size()) * font.height};
        for (const std::string& line : lines) size.width = std::max(size.width, width(line));
        return size;
    }
    void Draw(const DrawPrimitive& primitive) override { drawn.push_back(primitive); }
    void SetUnitsPerInch(int unitsPerInch) override { unitsPerInchSet.push_back(unitsPerInch); }

    // The drawn texts in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DrawPrimitive& primitive : drawn)
            if (const auto* text = std::get_if<draw::Text>(&primitive)) texts.push_back(text->text);
        return texts;
    }

    // A line of text as this surface lays it out: its place, cut to the clipping in force.
    struct InkLine {
        std::string text;
        ViewRect rect;
    };
    // The drawn lines that leave ink, in order; a line clipped away entirely is left out.
    std::vector<InkLine> Ink() const {
        std::vector<InkLine> ink;
        ViewRect clip;
        for (const DrawPrimitive& primitive : drawn) {
            if (const auto* cut = std::get_if<draw::Clip>(&primitive)) clip = cut->rect;
            const auto* text = std::get_if<draw::Text>(&primitive);
            if (!text) continue;
            const ViewRect& r = text->rect;
            const int wrap = (text->format & kTextWordBreak) && !(text->format & kTextSingleLine) ? r.Width() : 0;
            const auto width = [](const std::string& line) { return static_cast<int>(line.size()) * kCharWidth; };
            const std::vector<std::string> lines = BreakIntoLines(text->text, wrap, width);
            const int height = text->font.height;
            int top = r.top;
            if ((text->format & kTextVCenter) && (text->format & kTextSingleLine)) top += (r.Height() - height) / 2;
            for (const std::string& line : lines) {
                int left = r.left;
                if (text->format & kTextRight) left = r.right - width(line);
                else if (text->format & kTextCenter) left = r.left + (r.Width() - width(line)) / 2;
                ViewRect placed{left, top, left + width(line), top + height};
                top += height;
                if (!clip.IsEmpty()) placed = Intersection(placed, clip);
                if (!placed.IsEmpty()) ink.push_back({line, placed});
            }
        }
        return ink;
    }

    mutable int measured = 0;
    DrawList drawn;
    std::vector<int> unitsPerInchSet;
};
