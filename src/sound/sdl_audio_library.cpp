/*
 * Opens the SDL shared library at run time with dlopen and fills a table of its audio functions by
 * dlsym. It does this once per process, inside a function-local static. Load hands every caller
 * the same table, or null together with the stored dlerror text. A failed load is remembered and
 * never tried again. On success the handle stays open, so the pointers remain callable until the
 * process ends.
 */
#include "sound/sdl_audio_library.h"

#include <dlfcn.h>

namespace drovash {
namespace {

constexpr auto LibraryName = "libSDL2-2.0.so.0";

// Casts the looked-up symbol to the member's own pointer type and reports whether the name was
// found.
template <typename Function> bool Bind(void *handle, const char *name, Function &function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

struct Loaded {
    SdlAudioLibrary library;
    QString error;
};

Loaded LoadOnce() {
    Loaded loaded;
    void *handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loaded.error = QString::fromLocal8Bit(dlerror());
        return loaded;
    }
    SdlAudioLibrary &l = loaded.library;
    // The && chain stops at the first missing name, so the dlerror text read next describes that
    // symbol.
    const bool bound =
        Bind(handle, "SDL_SetHint", l.SetHint) &&
        Bind(handle, "SDL_InitSubSystem", l.InitSubSystem) &&
        Bind(handle, "SDL_QuitSubSystem", l.QuitSubSystem) &&
        Bind(handle, "SDL_GetError", l.GetError) && Bind(handle, "SDL_RWFromFile", l.RWFromFile) &&
        Bind(handle, "SDL_LoadWAV_RW", l.LoadWAV_RW) && Bind(handle, "SDL_FreeWAV", l.FreeWAV) &&
        Bind(handle, "SDL_BuildAudioCVT", l.BuildAudioCVT) &&
        Bind(handle, "SDL_ConvertAudio", l.ConvertAudio) &&
        Bind(handle, "SDL_OpenAudioDevice", l.OpenAudioDevice) &&
        Bind(handle, "SDL_CloseAudioDevice", l.CloseAudioDevice) &&
        Bind(handle, "SDL_PauseAudioDevice", l.PauseAudioDevice) &&
        Bind(handle, "SDL_LockAudioDevice", l.LockAudioDevice) &&
        Bind(handle, "SDL_UnlockAudioDevice", l.UnlockAudioDevice);
    if (!bound) {
        loaded.error = QString::fromLocal8Bit(dlerror());
        dlclose(handle);
        // Zeroing the table drops pointers into the library just closed.
        loaded.library = {};
    }
    return loaded;
}

} // namespace

const SdlAudioLibrary *SdlAudioLibrary::Load(QString &error) {
    // Initialised on the first call only; C++ makes that initialisation happen once even with
    // concurrent callers.
    static const Loaded loaded = LoadOnce();
    error = loaded.error;
    return loaded.error.isEmpty() ? &loaded.library : nullptr;
}

} // namespace drovash
