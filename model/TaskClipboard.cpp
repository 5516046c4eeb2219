/*
 * Each pair reads the object stored under one copy format and casts it to its type; static_cast
 * checks nothing, so only that type may be stored under each format.
 */
#include "model/TaskClipboard.h"

#include "platform/Clipboard.h"

CTaskKav* GetClipboardTask() { return static_cast<CTaskKav*>(GetClipboardObject(kTaskCopyFormat)); }

TaskStepClipboardList* GetClipboardTaskSteps() {
    return static_cast<TaskStepClipboardList*>(GetClipboardObject(kTaskStepsCopyFormat));
}

CTaskKav* HeldClipboardTask() { return static_cast<CTaskKav*>(HeldClipboardObject(kTaskCopyFormat)); }

TaskStepClipboardList* HeldClipboardTaskSteps() {
    return static_cast<TaskStepClipboardList*>(HeldClipboardObject(kTaskStepsCopyFormat));
}
