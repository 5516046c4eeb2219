#pragma once
// Coordinates from outside (other programs' windows, files of other tools, web pages) may lie
// anywhere in int's range. Every coordinate the model keeps lies within +-kCoordinateLimit: sums
// and differences of a few of them stay far inside int, and the drawing code (cairo's fixed-point
// coordinates reach about +-8 million) can draw them. Arithmetic on coordinates that may come from
// outside goes through these functions, which work in a wider type and clamp into the range.
#include <algorithm>
#include <cstdint>

inline constexpr int kCoordinateLimit = 1 << 22;

constexpr int ClampCoordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -kCoordinateLimit, kCoordinateLimit));
}

constexpr int CoordinateSum(std::int64_t a, std::int64_t b) { return ClampCoordinate(a + b); }

constexpr int CoordinateDifference(std::int64_t a, std::int64_t b) { return ClampCoordinate(a - b); }
