#include "platform/audio/SdlSoundOutput.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quibbit {

namespace {

// Frames a period: 512 at 48 kHz is 10.7 ms, short enough for the beacon to sound with its tick
// and long enough not to run dry on a busy machine, as 256 did on two loaded cores.
constexpr Uint16 PeriodFrames = 512;

// The sound servers first, then the bare device; SDL's own order would try the bare device's
// driver, and speak of its failure, before a server that works. A driver is tried only where
// there is something for it, since its libraries say their failures on stderr themselves.
bool PipeWireRunning() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr &&
           std::filesystem::exists(std::filesystem::path(runtime) / "pipewire-0");
}

bool SoundCardPresent() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

std::vector<const char*> DriversToTry() {
    std::vector<const char*> drivers = {"pulseaudio"};
    if (PipeWireRunning()) {
        drivers.push_back("pipewire");
    }
    if (SoundCardPresent()) {
        drivers.push_back("alsa");
    }
    return drivers;
}

// SDL2 is loaded with the first sound rather than with the program: linked, it and the thirty
// libraries it brings would be loaded at every start, Sound checked or not.
constexpr const char* LibraryName = "libSDL2-2.0.so.0";

template <typename Function> Function* Find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

} // namespace

struct SdlSoundOutput::Library {
    void* Handle = nullptr;
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_AudioInit) AudioInit = nullptr;
    decltype(&SDL_AudioQuit) AudioQuit = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;

    bool Load() {
        Handle = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
        if (Handle == nullptr) {
            return false;
        }
        SetHint = Find<decltype(SDL_SetHint)>(Handle, "SDL_SetHint");
        InitSubSystem = Find<decltype(SDL_InitSubSystem)>(Handle, "SDL_InitSubSystem");
        QuitSubSystem = Find<decltype(SDL_QuitSubSystem)>(Handle, "SDL_QuitSubSystem");
        GetError = Find<decltype(SDL_GetError)>(Handle, "SDL_GetError");
        AudioInit = Find<decltype(SDL_AudioInit)>(Handle, "SDL_AudioInit");
        AudioQuit = Find<decltype(SDL_AudioQuit)>(Handle, "SDL_AudioQuit");
        OpenAudioDevice = Find<decltype(SDL_OpenAudioDevice)>(Handle, "SDL_OpenAudioDevice");
        PauseAudioDevice = Find<decltype(SDL_PauseAudioDevice)>(Handle, "SDL_PauseAudioDevice");
        GetAudioDeviceStatus =
            Find<decltype(SDL_GetAudioDeviceStatus)>(Handle, "SDL_GetAudioDeviceStatus");
        CloseAudioDevice = Find<decltype(SDL_CloseAudioDevice)>(Handle, "SDL_CloseAudioDevice");
        return SetHint != nullptr && InitSubSystem != nullptr && QuitSubSystem != nullptr &&
               GetError != nullptr && AudioInit != nullptr && AudioQuit != nullptr &&
               OpenAudioDevice != nullptr && PauseAudioDevice != nullptr &&
               GetAudioDeviceStatus != nullptr && CloseAudioDevice != nullptr;
    }
};

namespace {

void FillFromMixer(void* mixer, Uint8* stream, int bytes) {
    constexpr int BytesPerFrame = MixChannels * sizeof(std::int16_t);
    // SDL hands a byte buffer laid out as the 16-bit samples asked for.
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<std::int16_t*>(stream),
                                       static_cast<std::size_t>(bytes / BytesPerFrame));
}

} // namespace

SdlSoundOutput::SdlSoundOutput(Mixer& mixer) : Voices(mixer) {}

SdlSoundOutput::~SdlSoundOutput() {
    if (Device != 0) {
        Sdl->CloseAudioDevice(Device);
    }
    if (Started) {
        Sdl->AudioQuit();
        Sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The library stays loaded: SDL may leave threads of its own behind.
}

void SdlSoundOutput::Play(const SoundCue& cue) {
    if (!Start()) {
        return;
    }
    if (Sdl->GetAudioDeviceStatus(Device) == SDL_AUDIO_STOPPED) {
        GiveUp("the sound device went away", Sdl->GetError());
        return;
    }
    Voices.Play(cue);
}

void SdlSoundOutput::StopAll() {
    Voices.StopAll();
}

bool SdlSoundOutput::Start() {
    if (Failed || Device != 0) {
        return !Failed;
    }
    // SDL's audio brings its events along, which would otherwise take over SIGINT and SIGTERM
    // and leave the game deaf to them.
    Sdl = std::make_unique<Library>();
    if (!Sdl->Load()) {
        GiveUp("SDL2's audio could not be loaded", dlerror());
        return false;
    }
    Sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GiveUp("no sound", Sdl->GetError());
        return false;
    }
    Started = true;
    // A driver the player names is used as it is.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        bool opened = false;
        for (const char* driver : DriversToTry()) {
            if (Sdl->AudioInit(driver) == 0) {
                opened = true;
                break;
            }
        }
        if (!opened) {
            GiveUp("no sound server or sound device was found", Sdl->GetError());
            return false;
        }
    }
    SDL_AudioSpec wanted{};
    wanted.freq = MixSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    wanted.samples = PeriodFrames;
    wanted.callback = &FillFromMixer;
    wanted.userdata = &Voices;
    Device = Sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (Device == 0) {
        GiveUp("the sound device could not be opened", Sdl->GetError());
        return false;
    }
    Sdl->PauseAudioDevice(Device, 0);
    return true;
}

void SdlSoundOutput::GiveUp(const char* why, const char* detail) {
    if (Failed) {
        return;
    }
    Failed = true;
    Voices.StopAll();
    if (detail == nullptr || *detail == '\0') {
        std::fprintf(stderr, "quibbit: %s; the game goes on without sound.\n", why);
    } else {
        std::fprintf(stderr, "quibbit: %s (%s); the game goes on without sound.\n", why, detail);
    }
}

} // namespace quibbit
