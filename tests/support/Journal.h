#pragma once
// Records lifecycle steps as "tag.Step" lines so tests can compare the order things ran in.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/Component.h"

namespace testsupport {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // Lines that start with prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    int Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
    void Clear() { lines.clear(); }
};

// Writes every lifecycle step; Update lines carry the frame number ("a.Update@3").
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    const std::string& tag() const { return tag_; }

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update@" + std::to_string(engine::Time::frameCount())); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Log(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Log("Quit"); }
    void Log(const std::string& step) { journal_.Add(tag_ + "." + step); }

private:
    Journal& journal_;
    std::string tag_;
};

}  // namespace testsupport
