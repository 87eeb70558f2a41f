#include "engine/ProgramFolder.h"

namespace engine {

std::filesystem::path ProgramFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : program.parent_path();
    }();
    return folder;
}

}  // namespace engine
