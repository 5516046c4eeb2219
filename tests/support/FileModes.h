#pragma once
// Checks of files that file modes refuse, whoever runs the tests: root passes over file modes, so
// the part of the test that must be refused runs on a thread of its own that has given up the
// capabilities that let it. A failure to give them up fails the test.
#include <functional>

void BoundByFileModes(const std::function<void()>& part);
