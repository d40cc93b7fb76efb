#pragma once

#include <QString>
#include <thread>

namespace platform {

// Maps the Windows font families the forms name onto faces Debian ships; call once
// after the application object exists. CJK letters are drawn in the Traditional Chinese face.
void InstallFontSubstitutions();
// CJK letters drawn in `cjkFace` from now on, in every family the forms name: each language's
// letters in its own glyph forms. Text already laid out is laid out again.
void UseFontsFor(const QString& cjkFace);
// Counts the changes of faces: what was laid out under another count is laid out again.
int FacesChanged();

// Reads the system's font configuration and caches on a thread of its own while it lives, from
// before the application object exists: the first text would otherwise wait milliseconds for it,
// while connecting to the display leaves the processor idle. Qt's font database then finds it read.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();  // waits for the reading to end
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

private:
    std::thread reading_;
};

}  // namespace platform
