#include "font_configuration_preload.h"

#if defined(VANTOR_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace vantor::ui {

FontConfigurationPreload::FontConfigurationPreload() {
#if defined(VANTOR_HAVE_FONTCONFIG)
    // FcInit loads the configuration and the font caches once per process;
    // Qt's own call then returns at once.
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationPreload::~FontConfigurationPreload() { wait(); }

void FontConfigurationPreload::wait() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace vantor::ui
