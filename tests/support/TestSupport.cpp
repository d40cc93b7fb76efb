#include "tests/support/TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

TempWorkDir::TempWorkDir() : path_(dir_.path().toStdString()), previous_(fs::current_path()) {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary directory");
    fs::create_directory(path_ / "images");
    fs::create_directory(path_ / "map");
    fs::current_path(path_);
}

TempWorkDir::~TempWorkDir() { fs::current_path(previous_); }

void TempWorkDir::CopyProjectImages() const {
    for (const auto& entry : fs::directory_iterator(ProjectSourceDir() / "images"))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), path_ / "images" / entry.path().filename(), fs::copy_options::overwrite_existing);
}

namespace {
void DeadlinePassed(int) {
    static const char message[] = "\nDeadline passed: a call blocked; the test program ends here.\n";
    [[maybe_unused]] const auto written = ::write(2, message, sizeof message - 1);
    ::_exit(3);
}
}  // namespace

Deadline::Deadline(unsigned seconds) {
    std::signal(SIGALRM, &DeadlinePassed);
    ::alarm(seconds);
}

Deadline::~Deadline() { ::alarm(0); }

void MakeFifo(const fs::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a named pipe at " + path.string());
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

fs::path ProjectSourceDir() { return fs::path(BRAMBLE_SOURCE_DIR); }

}  // namespace testsupport
