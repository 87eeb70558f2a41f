#include "platform/ShareSheet.h"

namespace platform {
namespace {

std::unique_ptr<ShareSheet>& Sheet() {
    static std::unique_ptr<ShareSheet> sheet = std::make_unique<NoShareSheet>();
    return sheet;
}

}  // namespace

ShareSheet& CurrentShareSheet() { return *Sheet(); }

void SetShareSheet(std::unique_ptr<ShareSheet> sheet) { Sheet() = sheet ? std::move(sheet) : std::make_unique<NoShareSheet>(); }

}  // namespace platform
