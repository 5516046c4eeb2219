#pragma once
// Pictures the views drew once, kept under tests/views/gui/pictures/, that a drawing now must
// match pixel for pixel (a documentation picture byte for byte). They depend on the fonts of the
// machine that made them, the project's test image. With KAVRO_REFRESH_GOLDEN=1 in the
// environment the reference is written from the drawing instead, for a deliberate change.
#include <string>

#include <wx/image.h>

// A mismatch fails with the number of differing pixels and the first of them, and saves the
// drawing beside the screenshots for a look.
void ExpectPixelsMatchReference(const wxImage& drawn, const std::string& name);
void ExpectBytesMatchReference(const std::string& png, const std::string& name);
