#include "platform/audio/SdlSoundOutput.h"

#include "sound/CueLevels.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>

namespace quibbit {

namespace {

// Frames a period: 256 at 48 kHz is 5.3 ms, short enough for the beacon to sound with its tick.
constexpr Uint16 PeriodFrames = 256;

// The sound servers first, then the bare device; SDL's own order would try the bare device's
// driver, and speak of its failure, before a server that works.
constexpr const char* Drivers[] = {"pulseaudio", "pipewire", "alsa"};

void FillFromMixer(void* mixer, Uint8* stream, int bytes) {
    constexpr int BytesPerFrame = cue_levels::Channels * sizeof(std::int16_t);
    // SDL hands a byte buffer laid out as the 16-bit samples asked for.
    static_cast<CueMixer*>(mixer)->Render(reinterpret_cast<std::int16_t*>(stream),
                                          static_cast<std::size_t>(bytes / BytesPerFrame));
}

} // namespace

SdlSoundOutput::~SdlSoundOutput() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
    }
    if (Started) {
        SDL_AudioQuit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundOutput::Play(const SoundCue& cue) {
    if (!Start()) {
        return;
    }
    if (SDL_GetAudioDeviceStatus(Device) == SDL_AUDIO_STOPPED) {
        GiveUp("the sound device went away", SDL_GetError());
        return;
    }
    Mixer.Play(cue);
}

void SdlSoundOutput::StopAll() {
    Mixer.StopAll();
}

bool SdlSoundOutput::Start() {
    if (Failed || Device != 0) {
        return !Failed;
    }
    // SDL's audio brings its events along, which would otherwise take over SIGINT and SIGTERM
    // and leave the game deaf to them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        GiveUp("no sound", SDL_GetError());
        return false;
    }
    Started = true;
    // A driver the player names is used as it is.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        bool opened = false;
        for (const char* driver : Drivers) {
            if (SDL_AudioInit(driver) == 0) {
                opened = true;
                break;
            }
        }
        if (!opened) {
            GiveUp("no sound server or sound device was found", SDL_GetError());
            return false;
        }
    }
    SDL_AudioSpec wanted{};
    wanted.freq = cue_levels::SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = cue_levels::Channels;
    wanted.samples = PeriodFrames;
    wanted.callback = &FillFromMixer;
    wanted.userdata = &Mixer;
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (Device == 0) {
        GiveUp("the sound device could not be opened", SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void SdlSoundOutput::GiveUp(const char* why, const char* detail) {
    if (Failed) {
        return;
    }
    Failed = true;
    Mixer.StopAll();
    std::fprintf(stderr, "quibbit: %s (%s); the game goes on without sound.\n", why, detail);
}

} // namespace quibbit
