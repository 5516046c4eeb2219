/*
 * Implements the base object's file handling: editability checks, change marking, and the file
 * part of cloning.
 */
#include "model/KavroObj.h"

#include "model/CloneFlags.h"
#include "model/FileKav.h"
#include "model/ShellServices.h"
#include "model/TaskKav.h"

bool CKavroObj::IsEqual(const CKavroObj* other) const { return other && other->kind_ == kind_; }

bool CKavroObj::IsEditable(bool skipTaskLock) const {
    if (!IsChangeable(skipTaskLock)) return false;
    file_->MarkChanged();
    return true;
}

bool CKavroObj::IsChangeable(bool skipTaskLock) const {
    if (!file_ || file_->IsReadOnly()) return false;
    // An object with no file or a read-only file is never changeable; only tasks face the VORNAK
    // lock.
    if (skipTaskLock || kind_ != kKindTask) return true;
    return !static_cast<const CTaskKav*>(this)->IsQuVornakTask() || VornakMode;
}

void CKavroObj::MarkFileChanged() const {
    if (file_) file_->MarkChanged();
}

void CKavroObj::TakeFileFromClone(const CKavroObj& source, int flags) {
    if (flags & kCloneKeepFile) file_ = source.file_;
    // Flag 16 wins over flag 32 when both are set.
    if (flags & kCloneTextsFromObjects) {
        if (source.file_) fileId_.Set(source.file_->GetID());
    } else if (flags & kCloneTextsAsStored) {
        fileId_.Set(source.fileId_);
    }
}
