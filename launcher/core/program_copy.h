// Installing the program: the files that came with the launcher are copied into the install folder,
// the folders the game needs are made, and every installed file is recorded in update/instalados.txt.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "update/bv_task.h"

// The copy from the launcher's own folder.
bool CopyProgramFiles(const std::string &install_dir, BvTask *task);
// The same from a given setup folder. The free space is checked first; a run that fails removes the
// files it created and the folders it made (the install folder too, when it made it).
bool CopyProgramFilesFrom(const std::string &setup_dir, const std::string &install_dir, BvTask *task);

// The copy of one program file (through "<to>.new" and a rename, keeping the permission bits); false
// with errno on failure (ENOSPC for a full disk). Tests put their own in place.
extern bool (*ProgramCopyFile)(const std::string &from, const std::string &to);

// The pairs (source path, destination name relative to the install folder, '/' separated) that a
// setup folder installs: BVLauncher, brimvale, icon.png, leeme.txt and readme.txt (names compared with
// A-Z lower-cased) and the regular files of lib/ (a link to a regular file counts as that file), and
// every regular file below LICENSES, where links are neither followed nor copied.
std::vector<std::pair<std::string, std::string>> ProgramCopyList(const std::string &setup_dir);
// The same; a folder of the setup that cannot be listed (the setup folder, lib/ or one below LICENSES)
// is named in *problem with the cause, else *problem is empty.
std::vector<std::pair<std::string, std::string>> ProgramCopyList(const std::string &setup_dir,
                                                                 std::string *problem);
// True for a destination name the program copy can write: one of the top-level names above, a file
// directly in lib/, or one below LICENSES.
bool ProgramFileName(const std::string &rel);

// Adds names to update/instalados.txt of the install folder: the file ends up sorted by byte value,
// without empty lines or duplicates. False when it could not be written.
bool MergeInstalledList(const std::string &install_dir, const std::vector<std::string> &names);
// The lines of update/instalados.txt (line ends "\n" or "\r\n"), empty ones left out.
std::vector<std::string> ReadInstalledList(const std::string &install_dir);
