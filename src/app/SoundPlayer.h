#pragma once
// Plays the carried recordings the way the game's sound calls expect: in the background,
// one at a time (a new sound cuts off the playing one, looped or not, without a click),
// and silently nothing when a name or the sound server is missing.
//
// It speaks to PulseAudio (or PipeWire's PulseAudio server) through the server's own client
// library: one stream, fed while a sound plays and left to run dry after it, so that between
// sounds neither the program nor the server wakes for it.
#include <cstdint>
#include <string_view>

#include "shell/SoundStream.h"
#include "shell/Voices.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace wuselix {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the recording of that name (any case), looped when flags hold SND_LOOP. Every
    // sound plays in the background from its decoded samples, so SND_ASYNC and SND_MEMORY
    // are a given. An unknown name plays nothing and leaves the playing sound alone.
    void play(std::string_view name, uint16_t flags);

private:
    static void contextChanged(pa_context* context, void* self);
    static void streamWants(pa_stream* stream, size_t bytes, void* self);
    // Sends the server the next bytes of sound while one sounds; under the server's lock.
    void feed(size_t bytes);

    Voices voices_;
    SoundStream stream_;  // plays from voices_
    // The client library's own thread answers the server; its lock guards everything below
    // and the stream.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* out_ = nullptr;  // once the server is connected
    bool fed_ = false;          // the server holds sound of ours and asks for more
};

}  // namespace wuselix
