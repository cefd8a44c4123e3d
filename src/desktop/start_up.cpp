#include "desktop/start_up.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef ENERGY_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace desktop {

StartUp::StartUp()
{
#ifdef __GLIBC__
    // A heap of their own would keep what the workers drew with for good.
    mallopt(M_ARENA_MAX, 1);
#endif
#ifdef ENERGY_HAVE_FONTCONFIG
    // The toolkit's font database starts with the same call, which then
    // finds the configuration loaded.
    fonts_ = std::thread([] { FcInit(); });
#endif
}

void StartUp::toolkitStarted()
{
    if (fonts_.joinable()) {
        fonts_.join();
    }
}

} // namespace desktop
