// Linked into every test program (see tests/CMakeLists.txt): each test starts and ends
// with every hook slot empty and the process-wide state the layers registered put back,
// whatever the test before it installed.
#include <gtest/gtest.h>

#include "engine/Hooks.h"

namespace {

class FreshHooks : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { engine::Hooks::ResetAllForTests(); }
    void OnTestEnd(const testing::TestInfo&) override { engine::Hooks::ResetAllForTests(); }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHooks);
    return true;
}();

}  // namespace
