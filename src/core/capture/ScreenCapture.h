#pragma once
// Screen captures for sharing, a service of the application manager: written into datas/
// of the data folder, read back as a picture. Its routines run on the manager's object, so
// a scene load does not cut them off. SystemManager's capture calls forward here.
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"

namespace engine {
class Component;
class Texture;
}

class ScreenCapture {
public:
    // The picture read back from a capture file; nullptr when it could not be read.
    using Delegate = std::function<void(std::shared_ptr<engine::Texture> picture)>;

    explicit ScreenCapture(engine::Component& owner) : owner_(owner) {}

    // <data folder>/datas/<name>.
    static std::string PathOf(const std::string& name);
    // One frame later captures the screen into PathOf(name) (a capture of the same name is
    // replaced); one frame after that reads the file back and hands the picture to after.
    void Take(const std::string& name, Delegate after);
    // Reads the capture back through a file:// request and calls completion once with it.
    static engine::Routine Load(std::string name, Delegate completion);

private:
    static engine::Routine TakeThenLoad(std::string name, Delegate after);

    engine::Component& owner_;
};
