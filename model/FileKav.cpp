/*
 * Builds file entries with a fresh unique id, or copies them through the private constructor that
 * takes the id to use, and answers whether a file directly includes another by id.
 */
#include "model/FileKav.h"

#include <algorithm>

#include "platform/UniqueId.h"

CFileKav::CFileKav(std::string name, std::string path, std::string fullPath, bool readOnly)
    : id_(MakeUniqueId()),
      name_(std::move(name)),
      path_(std::move(path)),
      fullPath_(std::move(fullPath)),
      readOnly_(readOnly) {}

CFileKav::CFileKav(const CFileKav& source, std::string id)
    : usedFileIds_(source.usedFileIds_),
      failed_(source.failed_),
      id_(std::move(id)),
      name_(source.name_),
      path_(source.path_),
      fullPath_(source.fullPath_),
      readOnly_(source.readOnly_) {}

// Flags 3 keep this id, while flags 2 make a new one. Either way the changed mark starts cleared
// and the sub-file list starts empty.
CFileKav* CFileKav::Clone(int flags) const { return new CFileKav(*this, flags & 1 ? id_ : MakeUniqueId()); }

bool CFileKav::UsesFile(const std::string& id) const {
    // A linear search over the direct includes only; the includes of sub-files are not looked at.
    return std::find(usedFileIds_.begin(), usedFileIds_.end(), id) != usedFileIds_.end();
}

bool CFileKav::SetName(const std::string& name) {
    name_ = name;
    return true;
}

bool CFileKav::SetPath(const std::string& path) {
    path_ = path;
    return true;
}

bool CFileKav::SetFullPath(const std::string& fullPath) {
    fullPath_ = fullPath;
    return true;
}
