/*
 * Writes a painted picture as a PNG into the output folder; failures are reported and remembered
 * for the exit status.
 */
#include "pictures.h"

#include <iostream>

namespace painter {

void Output::Save(const std::string& name, const Picture& picture) {
    const std::filesystem::path file = folder / (name + ".png");
    if (!picture.SavePng(file.string())) {
        std::cerr << "texture_tool: cannot write " << file << "\n";
        failed = true;
    }
}

}  // namespace painter
