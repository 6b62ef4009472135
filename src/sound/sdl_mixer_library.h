#pragma once
// SDL and SDL_mixer, loaded when a table first opens its sound device rather
// than when the program starts: with the audio back ends and codecs they pull
// in they are some forty libraries, and loading them was a third of the time
// from start to the connection. Loaded once a process, kept to its end.

#include <SDL.h>
#include <SDL_mixer.h>

#include <QString>

namespace drovash {

struct SdlMixerLibrary {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;

    // The loaded library, or null with the reason in `error`.
    static const SdlMixerLibrary *Load(QString &error);
};

} // namespace drovash
