#pragma once
// File-system steps the stores share. Each returns false and describes what failed in `error`.
#include <filesystem>
#include <string>
#include <string_view>

namespace pe {

// Creates `dir` and any missing parents, and syncs each parent that gained an entry, so the new folders
// survive a power cut together with the first file written into them.
bool CreateDirectoriesDurably(const std::filesystem::path& dir, std::string& error);

// Makes the directory's entries (a rename, a new file) durable.
bool SyncDirectory(const std::filesystem::path& dir, std::string& error);

// Reads the whole of a regular file into `bytes`.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error);

// Writes `bytes` to "<file>.tmp", syncs it, renames it over `file` and syncs the directory. On failure
// `file` is left as it was and the temporary file is removed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace pe
