#pragma once

namespace platform {

// Maps the Windows font families the forms name onto faces Debian ships; call once
// after the application object exists.
void InstallFontSubstitutions();

}  // namespace platform
