#pragma once
// Writes one animated figure in the format the game's animation stand-in reads
// (engine/anim/SkeletonData.h): frame pictures plus skeleton.json, packaged as
// Resources/<folder>/. A frame that several animations share is written once.
//
//   FigureWriter figure("Characters/Curtain", 1080, 1920);
//   figure.Animation("out", 1.0f, {closed, half, open});   // PNG bytes per frame
//   figure.Write(context);
#include <string>
#include <utility>
#include <vector>

#include "generator/Generator.h"

namespace content {

class FigureWriter {
public:
    // size: the figure's drawn size in reference units; pivot: the point placed on its node
    // (0..1, y up).
    FigureWriter(std::string folder, double width, double height, double pivotX = 0.5, double pivotY = 0.5);

    // Adds a picture (PNG bytes) under a file name and answers the name, for sharing.
    const std::string& Frame(std::string fileName, std::string png);
    // An animation of `duration` seconds showing the named frames in equal shares.
    void Animation(std::string name, double duration, std::vector<std::string> frameNames);

    void Write(GeneratorContext& context) const;
    // The description's text (tests and the writer).
    std::string Description() const;

private:
    struct Clip {
        std::string name;
        double duration;
        std::vector<std::string> frames;
    };
    std::string folder_;
    double width_, height_, pivotX_, pivotY_;
    std::vector<std::pair<std::string, std::string>> frames_;
    std::vector<Clip> clips_;
};

// The figures of the interface and the floor: the heroine, the waiter (guide) and the curtain.
void GenerateCharacters(GeneratorContext& context);
// The illustration show's decorations, flower curtain and flash.
void GenerateShowIllustFigures(GeneratorContext& context);

}  // namespace content
