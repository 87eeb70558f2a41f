#pragma once
// The content generator's shared pieces: where its output goes and the list of modules.
// Each module draws or synthesizes one family of assets. Bundle assets are staged as
// staging/<bundle name>/<asset file> for the packer; packaged resources go straight to
// Resources/<path>. Adding a family of assets means one more module in Modules().
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/Canvas.h"

namespace content {

class GeneratorContext {
public:
    GeneratorContext(std::filesystem::path outputFolder, Fonts& fonts);

    Fonts& fonts() { return fonts_; }
    const std::filesystem::path& outputFolder() const { return output_; }

    void Stage(std::string_view bundle, std::string_view assetFile, std::string_view bytes);
    void Resource(std::string_view relativePath, std::string_view bytes);
    // The maker's web documents the offline default reads: web/<path>.
    void Web(std::string_view relativePath, std::string_view bytes);
    std::size_t written() const { return written_; }

private:
    void Write(const std::filesystem::path& file, std::string_view bytes);

    std::filesystem::path output_;
    Fonts& fonts_;
    std::size_t written_ = 0;
};

struct Module {
    const char* name;
    std::function<void(GeneratorContext&)> run;
};

const std::vector<Module>& Modules();

// The modules, one file each.
void GenerateProducts(GeneratorContext& context);
void GenerateSofas(GeneratorContext& context);
void GenerateShops(GeneratorContext& context);
void GenerateItems(GeneratorContext& context);
void GenerateIllustrations(GeneratorContext& context);
void GenerateStamps(GeneratorContext& context);
void GenerateCustomerPictures(GeneratorContext& context);
void GenerateCustomerFigures(GeneratorContext& context);
void GenerateSounds(GeneratorContext& context);
void GenerateInformationPage(GeneratorContext& context);
void GeneratePromotionLists(GeneratorContext& context);
void GenerateAppIcon(GeneratorContext& context);

}  // namespace content
