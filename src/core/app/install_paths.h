// Where the program's own files are: found from its executable, so that an installed program
// (or one copied to another machine) never depends on the folder it was built in. Used by the
// desktop program and the command-line tool to find their web folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talvero {

// The running executable, absolute; empty when the system does not say.
std::filesystem::path ExecutableFile();

// The web folder that belongs to an executable in `exeDir`: `web` beside it (Windows, a
// portable copy), else `../share/talvero-analyse/web` (a Linux prefix, and the build tree,
// which mirrors one).
std::optional<std::filesystem::path> FindWebFolder(const std::filesystem::path& exeDir);

// A folder as a file URL ending in "/": "file:///usr/share/x/", "file:///C:/x/".
std::string FolderUrl(const std::filesystem::path& folder);

// The web base of the running program, or "" when its web folder is missing (the pages then
// show no icons): `warning`, when given, then says where it was looked for, unless
// TALVERO_WEB_BASE stands in for it.
std::string InstalledWebBase(std::string* warning = nullptr);

}  // namespace talvero
