#pragma once
// A frame for the workspace pages that the benchmarks fill: it hears nothing.
#include <string>

#include "views/trees/TreePageHost.h"

class SilentTreePageHost : public TreePageHost {
public:
    void ReportPickedWindow(CWindowKav*) override {}
    void ReportPickedTask(CTaskKav*, bool) override {}
    void ReportTaskChanged(CTaskKav*) override {}
    void ReportWindowRenamed(CWindowKav*) override {}
    void OpenTaskFlow(CTaskKav*) override {}
    void SendCommand(int) override {}
    void RefreshAllViews() override {}
    void SetModified(const std::string&) override {}
    void ShowHelp(int) override {}
};
