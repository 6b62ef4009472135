/*
 * Opens SDL_mixer at run time and binds the SDL and mixer calls the sound code uses into one table
 * of function pointers. The load happens once per process, inside a function-local static. Every
 * later Load returns the same table, or null with the dlerror text kept from the first attempt.
 * There is no retry after a failure. On success the handle is never closed, so the pointers stay
 * usable for the rest of the run.
 */
#include "sound/sdl_mixer_library.h"

#include <dlfcn.h>

namespace drovash {
namespace {

// SDL_mixer's own name: SDL itself comes in as its dependency, and a symbol
// looked up through the mixer's handle is found in either.
constexpr auto LibraryName = "libSDL2_mixer-2.0.so.0";

// Casts the symbol to the member's pointer type; false when dlsym finds nothing under that name.
template <typename Function> bool Bind(void *handle, const char *name, Function &function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

struct Loaded {
    SdlMixerLibrary library;
    QString error;
};

Loaded LoadOnce() {
    Loaded loaded;
    void *handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loaded.error = QString::fromLocal8Bit(dlerror());
        return loaded;
    }
    SdlMixerLibrary &l = loaded.library;
    // Evaluation stops at the first symbol missing, so the error text read below is that symbol's.
    const bool bound =
        Bind(handle, "SDL_SetHint", l.SetHint) &&
        Bind(handle, "SDL_InitSubSystem", l.InitSubSystem) &&
        Bind(handle, "SDL_QuitSubSystem", l.QuitSubSystem) &&
        Bind(handle, "SDL_GetError", l.GetError) && Bind(handle, "SDL_RWFromFile", l.RWFromFile) &&
        Bind(handle, "Mix_OpenAudio", l.OpenAudio) &&
        Bind(handle, "Mix_CloseAudio", l.CloseAudio) &&
        Bind(handle, "Mix_QuerySpec", l.QuerySpec) &&
        Bind(handle, "Mix_AllocateChannels", l.AllocateChannels) &&
        Bind(handle, "Mix_HaltChannel", l.HaltChannel) &&
        Bind(handle, "Mix_LoadWAV_RW", l.LoadWAV_RW) &&
        Bind(handle, "Mix_FreeChunk", l.FreeChunk) &&
        Bind(handle, "Mix_PlayChannelTimed", l.PlayChannelTimed) &&
        Bind(handle, "Mix_Volume", l.Volume) && Bind(handle, "Mix_Playing", l.Playing);
    if (!bound) {
        loaded.error = QString::fromLocal8Bit(dlerror());
        // Closing on a partial bind also resets the table below, so no pointer into the unloaded
        // library survives.
        dlclose(handle);
        loaded.library = {};
    }
    return loaded;
}

} // namespace

const SdlMixerLibrary *SdlMixerLibrary::Load(QString &error) {
    // LoadOnce runs on the first call only; each later caller copies the same stored error.
    static const Loaded loaded = LoadOnce();
    error = loaded.error;
    return loaded.error.isEmpty() ? &loaded.library : nullptr;
}

} // namespace drovash
