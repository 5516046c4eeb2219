#pragma once
// The parts that the program gives its frame at start-up and that the sessions use as the
// program does: the project administration as the frame's project dialog, and the project data
// import with its selection dialog, run by the user of the session, and the frame as the
// import's frame.
#include "import/ImportFrame.h"

class CMainFrame;
class DialogUser;

class SessionImportFrame : public ImportFrame {
public:
    explicit SessionImportFrame(CMainFrame& frame);
    ~SessionImportFrame() override;
    SessionImportFrame(const SessionImportFrame&) = delete;
    SessionImportFrame& operator=(const SessionImportFrame&) = delete;

    void CloseAllViews() override;
    void CloseProject() override;
    int LoadProject(const std::string& path, MessageLog* log) override;

private:
    CMainFrame& frame_;
};

void GiveFrameTheProjectParts(CMainFrame& frame, DialogUser& user);
