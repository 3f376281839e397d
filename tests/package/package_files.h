#pragma once
// What the package tests share: the build tree, the programs it installs,
// and whether a tool is on PATH.
#include <filesystem>
#include <string>

namespace packagetest {

inline const char* const kInstalledPrograms[] = {"zelkor", "melvo", "zelkor-import", "zelkor-export"};

inline std::filesystem::path buildDir() { return std::filesystem::path(ZELKOR_BIN_DIR).parent_path(); }

bool onPath(const std::string& tool);

}  // namespace packagetest
