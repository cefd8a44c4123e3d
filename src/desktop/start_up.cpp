#include "desktop/start_up.h"

#include <cstdlib> // defines __GLIBC__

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
    // The toolkit's font database takes the current configuration, once;
    // the program's faces join it as application fonts.
    if (FcConfig* config = FcConfigCreate()) {
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    }
#endif
}

} // namespace desktop
