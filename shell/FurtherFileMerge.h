#pragma once
// Saving a project as one file: the objects of its further files move into the main file,
// except where the merged file would not open again as the project it was.
class CApplicationKav;

// Merges every further file into the main file and drops its entry, but keeps apart the master
// project's file, a read-only file whose objects would share a name with objects of the same
// kind in the main file, and every file that these include; the main file then names each file
// kept. FALSE, with the message in the global buffer and nothing changed, when a writable file
// would bring such a name: its objects go into the main file whether it stays apart or not.
bool MergeFurtherFiles(CApplicationKav& root);
