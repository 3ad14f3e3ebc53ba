#pragma once

// A typeface by name, with the file it is read from.

#include "platform/base/asset.h"

#include <string>

namespace engine {

class Font : public Asset {
public:
    static constexpr std::string_view kKind = "font";

    Font(std::string name, std::string file) : Asset(std::move(name)), file_(std::move(file)) {}

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

}  // namespace engine
