#include "generator/Generator.h"

#include <fstream>
#include <stdexcept>

#include "characters/FigureWriter.h"

namespace content {

GeneratorContext::GeneratorContext(std::filesystem::path outputFolder, Fonts& fonts)
    : output_(std::move(outputFolder)), fonts_(fonts) {}

void GeneratorContext::Stage(std::string_view bundle, std::string_view assetFile, std::string_view bytes) {
    Write(output_ / "staging" / std::string(bundle) / std::string(assetFile), bytes);
}

void GeneratorContext::Resource(std::string_view relativePath, std::string_view bytes) {
    Write(output_ / "Resources" / std::string(relativePath), bytes);
}

void GeneratorContext::Web(std::string_view relativePath, std::string_view bytes) {
    Write(output_ / "web" / std::string(relativePath), bytes);
}

void GeneratorContext::Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
    ++written_;
}

const std::vector<Module>& Modules() {
    static const std::vector<Module> modules = {
        {"products", &GenerateProducts},
        {"sofas", &GenerateSofas},
        {"shops", &GenerateShops},
        {"items", &GenerateItems},
        {"illustrations", &GenerateIllustrations},
        {"stamps", &GenerateStamps},
        {"customer pictures", &GenerateCustomerPictures},
        {"customer figures", &GenerateCustomerFigures},
        {"sounds", &GenerateSounds},
        {"information page", &GenerateInformationPage},
        {"promotion lists", &GeneratePromotionLists},
        {"characters", &GenerateCharacters},
        {"illustration show", &GenerateShowIllustFigures},
        {"icon", &GenerateAppIcon},
    };
    return modules;
}

}  // namespace content
