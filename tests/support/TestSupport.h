#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>


namespace testsupport {

// Runs a test in a fresh temporary working directory (with empty images/ and map/),
// and returns to the old one afterwards. The real folders are never touched.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    std::filesystem::path Path() const { return path_; }
    // Copies the project's committed images/ into this directory.
    void CopyProjectImages() const;

private:
    QTemporaryDir dir_;
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

std::filesystem::path ProjectSourceDir();

}  // namespace testsupport
