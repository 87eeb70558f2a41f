#include "tables/localize/InterfaceLanguage.h"

#include "engine/Log.h"

namespace Tabula::Localization {
namespace {

LanguageSource g_source = nullptr;
bool g_warned = false;

}  // namespace

void SetLanguageSource(LanguageSource source) { g_source = source; }

InterfaceLanguage CurrentLanguage() {
    if (g_source) return g_source();
    if (!g_warned) {
        g_warned = true;
        engine::Log::Warning("No interface language is set; texts read Japanese");
    }
    return InterfaceLanguage::Japanase;
}

}  // namespace Tabula::Localization
