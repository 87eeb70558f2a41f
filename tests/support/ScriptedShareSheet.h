#pragma once
// A share sheet a test scripts: it keeps every request and answers with `answer` on the
// next frame, or never when answer is empty.
#include <optional>
#include <vector>

#include "platform/ShareSheet.h"

namespace testsupport {

class ScriptedShareSheet final : public platform::ShareSheet {
public:
    std::vector<platform::ShareRequest> requests;
    std::optional<bool> answer = true;

    void Share(const platform::ShareRequest& request, std::function<void(bool)> done) override {
        requests.push_back(request);
        if (answer && done) engine::MainThreadQueue::Post([done = std::move(done), launched = *answer] { done(launched); });
    }
};

}  // namespace testsupport
