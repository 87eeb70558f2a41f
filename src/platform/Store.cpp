#include "platform/Store.h"

namespace platform {
namespace {

std::unique_ptr<Store>& Service() {
    static std::unique_ptr<Store> service = std::make_unique<NoStore>();
    return service;
}

}  // namespace

Store& CurrentStore() { return *Service(); }

void SetStore(std::unique_ptr<Store> store) { Service() = store ? std::move(store) : std::make_unique<NoStore>(); }

}  // namespace platform
