#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// The one exception class of the platform layer; start-up shows its message.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
