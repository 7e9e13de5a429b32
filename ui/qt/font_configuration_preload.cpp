#include "font_configuration_preload.h"

#if defined(VANTOR_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <clocale>
#endif

namespace vantor::ui {

FontConfigurationPreload::FontConfigurationPreload() {
#if defined(VANTOR_HAVE_FONTCONFIG)
    // The application object sets the locale from the environment as it is
    // made, while the thread reads numbers from the configuration in the
    // locale's decimal notation: set here first, the locale no longer
    // changes under the thread (the application then sets the same one).
    std::setlocale(LC_ALL, "");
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
