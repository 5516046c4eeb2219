#pragma once
// Saving a project as one file (VORNAK's project, whose libraries are no files): the objects of
// its further files move into the main file, except where the merged file would not open again
// as the project it was.
class CApplicationKav;

// Merges every further file into the main file and drops its entry, but keeps apart the master
// project's file, a file whose objects would share a name with objects of the same kind in the
// main file, and every file that these include; the main file then names each file kept, and
// the designators that named objects of a merged file by its name name them in the main file.
void MergeFurtherFiles(CApplicationKav& root);
