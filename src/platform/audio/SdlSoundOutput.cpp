#include "platform/audio/SdlSoundOutput.h"

#include <SDL2/SDL.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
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

namespace {

// SDL2's calls the output makes, looked up in the library loaded with the first cue.
struct Library {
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

} // namespace

namespace {

using Clock = std::chrono::steady_clock;

// With nothing to play for this long the stream is closed, so that a silent game costs neither
// it nor the sound server any processor time; the next cue opens it again.
constexpr auto IdleBeforeClosing = std::chrono::seconds(5);
// A server that takes longer than this to open a stream is said not to answer.
constexpr auto AnswerWithin = std::chrono::seconds(3);
// Between tries to reach a server that is not there; the next cue after it tries again.
constexpr auto RetryAfter = std::chrono::seconds(2);
// How often the output's thread looks at an open stream.
constexpr auto WatchEvery = std::chrono::milliseconds(250);
// A stream that has asked for no samples this long is stuck in its server.
constexpr auto StalledAfter = std::chrono::seconds(2);
// Cues that waited longer than this for the stream to open are dropped rather than played late;
// the first opening, which loads the library too, may take a good part of it on a busy machine.
constexpr auto StaleAfter = std::chrono::seconds(1);
// How long the program's exit waits for the stream to close.
constexpr auto ExitWait = std::chrono::milliseconds(500);

std::int64_t Ticks(Clock::time_point when) {
    return when.time_since_epoch().count();
}

} // namespace

struct SdlSoundOutput::Shared {
    explicit Shared(std::unique_ptr<Mixer> mixer) : Voices(std::move(mixer)) {}

    // The output's thread: opens the stream when a cue waits for it, watches it while open.
    void Run();
    bool Open();
    void Close();
    void Watch(Clock::time_point& lastSounding);
    static void Fill(void* shared, Uint8* stream, int bytes);

    // Said once when sound is lost, and once when it is back.
    void SayLost(const char* why, const char* detail);
    void SayBack();

    std::unique_ptr<Mixer> Voices;
    Library Sdl;
    bool Loaded = false;
    bool Initialised = false;
    std::uint32_t Device = 0;

    std::mutex Guard;
    std::condition_variable Wake;
    // Under Guard: a cue waits for the stream; the program is ending; the thread has ended.
    bool Wanted = false;
    bool Stopping = false;
    bool Finished = false;

    // Read by the caller's thread without waiting for the output's.
    std::atomic<bool> GaveUp{false};
    std::atomic<bool> Lost{false};
    std::atomic<std::int64_t> OpeningSince{0};
    std::atomic<std::int64_t> LastFill{0};
};

void SdlSoundOutput::Shared::SayLost(const char* why, const char* detail) {
    if (Lost.exchange(true)) {
        return;
    }
    if (detail == nullptr || *detail == '\0') {
        std::fprintf(stderr, "quibbit: %s; the game goes on without sound.\n", why);
    } else {
        std::fprintf(stderr, "quibbit: %s (%s); the game goes on without sound.\n", why, detail);
    }
}

void SdlSoundOutput::Shared::SayBack() {
    if (Lost.exchange(false)) {
        std::fprintf(stderr, "quibbit: the sound is back.\n");
    }
}

void SdlSoundOutput::Shared::Fill(void* shared, Uint8* stream, int bytes) {
    constexpr int BytesPerFrame = MixChannels * sizeof(std::int16_t);
    auto* self = static_cast<Shared*>(shared);
    self->LastFill = Ticks(Clock::now());
    // SDL hands a byte buffer laid out as the 16-bit samples asked for.
    self->Voices->Render(reinterpret_cast<std::int16_t*>(stream),
                         static_cast<std::size_t>(bytes / BytesPerFrame));
}

bool SdlSoundOutput::Shared::Open() {
    if (!Loaded) {
        if (!Sdl.Load()) {
            SayLost("SDL2's audio could not be loaded", dlerror());
            GaveUp = true;
            return false;
        }
        Loaded = true;
        // SDL's audio brings its events along, which would otherwise take over SIGINT and
        // SIGTERM and leave the game deaf to them.
        Sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (!Initialised) {
        if (Sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SayLost("no sound", Sdl.GetError());
            return false;
        }
        Initialised = true;
    }
    // A driver the player names is used as it is; otherwise each is tried afresh, since the
    // server may have come or gone since the last time.
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        Sdl.AudioQuit();
        bool found = false;
        for (const char* driver : DriversToTry()) {
            if (Sdl.AudioInit(driver) == 0) {
                found = true;
                break;
            }
        }
        if (!found) {
            SayLost("no sound server or sound device was found", Sdl.GetError());
            return false;
        }
    }
    SDL_AudioSpec wanted{};
    wanted.freq = MixSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    wanted.samples = PeriodFrames;
    wanted.callback = &Shared::Fill;
    wanted.userdata = this;
    Device = Sdl.OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (Device == 0) {
        SayLost("the sound device could not be opened", Sdl.GetError());
        return false;
    }
    return true;
}

void SdlSoundOutput::Shared::Close() {
    if (Device != 0) {
        Sdl.CloseAudioDevice(Device);
        Device = 0;
    }
}

void SdlSoundOutput::Shared::Watch(Clock::time_point& lastSounding) {
    const Clock::time_point now = Clock::now();
    if (Sdl.GetAudioDeviceStatus(Device) == SDL_AUDIO_STOPPED) {
        SayLost("the sound device went away", Sdl.GetError());
        Close();
        Voices->StopAll();
        return;
    }
    if (now - Clock::time_point(Clock::duration(LastFill.load())) > StalledAfter) {
        SayLost("the sound server does not answer", nullptr);
        return;
    }
    SayBack();
    if (!Voices->IsSilent()) {
        lastSounding = now;
    } else if (now - lastSounding > IdleBeforeClosing) {
        Close();
    }
}

void SdlSoundOutput::Shared::Run() {
    std::unique_lock lock(Guard);
    Clock::time_point nextTry{};
    Clock::time_point lastSounding{};
    while (!Stopping && !GaveUp) {
        if (Device != 0) {
            Wake.wait_for(lock, WatchEvery, [this] { return Stopping; });
            if (Stopping) {
                break;
            }
            lock.unlock();
            Watch(lastSounding);
            lock.lock();
            if (Device == 0) {
                Wanted = false;
                nextTry = Clock::now() + RetryAfter;
            }
            continue;
        }
        Wake.wait(lock, [this] { return Stopping || Wanted; });
        if (Stopping) {
            break;
        }
        if (Clock::now() < nextTry) {
            Wake.wait_until(lock, nextTry, [this] { return Stopping; });
            continue;
        }
        Wanted = false;
        lock.unlock();
        const Clock::time_point began = Clock::now();
        OpeningSince = Ticks(began);
        const bool opened = Open();
        OpeningSince = 0;
        if (opened) {
            if (Clock::now() - began > StaleAfter) {
                Voices->StopAll();
            }
            SayBack();
            LastFill = Ticks(Clock::now());
            lastSounding = Clock::now();
            Sdl.PauseAudioDevice(Device, 0);
        } else {
            Voices->StopAll();
        }
        lock.lock();
        if (!opened) {
            nextTry = Clock::now() + RetryAfter;
        }
    }
    lock.unlock();
    Close();
    if (Initialised) {
        Sdl.AudioQuit();
        Sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The library stays loaded: SDL may leave threads of its own behind.
    lock.lock();
    Finished = true;
    Wake.notify_all();
}

SdlSoundOutput::SdlSoundOutput(std::unique_ptr<Mixer> mixer)
    : State(std::make_shared<Shared>(std::move(mixer))) {}

SdlSoundOutput::~SdlSoundOutput() {
    if (!Worker.joinable()) {
        return;
    }
    std::unique_lock lock(State->Guard);
    State->Stopping = true;
    State->Wake.notify_all();
    if (State->Wake.wait_for(lock, ExitWait, [this] { return State->Finished; })) {
        lock.unlock();
        Worker.join();
    } else {
        // Stuck in a frozen server: the thread keeps what it shares, and the process ends
        // without it.
        lock.unlock();
        Worker.detach();
    }
}

void SdlSoundOutput::Play(const SoundCue& cue) {
    if (State->GaveUp) {
        return;
    }
    State->Voices->Play(cue);
    const std::int64_t opening = State->OpeningSince;
    if (opening != 0 && Clock::now() - Clock::time_point(Clock::duration(opening)) > AnswerWithin) {
        State->SayLost("the sound server does not answer", nullptr);
    }
    if (!Worker.joinable()) {
        try {
            Worker = std::thread([shared = State] { shared->Run(); });
        } catch (const std::system_error& error) {
            State->SayLost("the sound has no thread of its own", error.what());
            State->GaveUp = true;
            State->Voices->StopAll();
            return;
        }
    }
    {
        const std::lock_guard lock(State->Guard);
        State->Wanted = true;
    }
    State->Wake.notify_one();
}

void SdlSoundOutput::StopAll() {
    State->Voices->StopAll();
}

} // namespace quibbit
