#include "app/SoundPlayer.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include "support/Turbo.h"

namespace wuselix {

namespace {

// What the server holds ahead: enough to ride out the client thread waiting for a busy
// machine, little enough that a new sound is heard about a tenth of a second after it was
// asked for.
constexpr int kBufferMs = 120;

}  // namespace

SoundPlayer::SoundPlayer() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Wuselix");
    pa_context_set_state_callback(context_, &SoundPlayer::contextChanged, this);
    // The connection is made on the library's thread, so the first window does not wait
    // for it; a sound asked for meanwhile starts once the stream is there. Without a server
    // (none is started for the game) the game plays on in silence.
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        if (context_) pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
        context_ = nullptr;
        loop_ = nullptr;
    }
}

SoundPlayer::~SoundPlayer() {
    if (!loop_) return;
    pa_threaded_mainloop_stop(loop_);
    if (out_) {
        pa_stream_disconnect(out_);
        pa_stream_unref(out_);
    }
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

void SoundPlayer::contextChanged(pa_context* context, void* self) {
    auto& player = *static_cast<SoundPlayer*>(self);
    if (pa_context_get_state(context) != PA_CONTEXT_READY || player.out_) return;
    const pa_sample_spec format{PA_SAMPLE_S16LE, SoundStream::kRate, 1};
    pa_stream* out = pa_stream_new(context, "Wuselix", &format, nullptr);
    if (!out) return;
    // Run dry, the stream waits for its pre-buffer again: the server plays nothing and asks
    // for nothing until the next sound arrives, at least that much of it at once.
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kBufferMs * PA_USEC_PER_MSEC, &format));
    buffer.prebuf = static_cast<uint32_t>(-1);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);
    pa_stream_set_write_callback(out, &SoundPlayer::streamWants, self);
    if (pa_stream_connect_playback(out, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        pa_stream_unref(out);
        return;
    }
    player.out_ = out;
}

void SoundPlayer::streamWants(pa_stream*, size_t bytes, void* self) {
    static_cast<SoundPlayer*>(self)->feed(bytes);
}

void SoundPlayer::feed(size_t bytes) {
    fed_ = stream_.sounding();
    if (!fed_ || bytes < 2) return;
    void* buffer = nullptr;
    size_t size = bytes;
    if (pa_stream_begin_write(out_, &buffer, &size) < 0 || !buffer) return;
    const size_t frames = size / 2;
    stream_.read(static_cast<int16_t*>(buffer), frames);
    pa_stream_write(out_, buffer, frames * 2, nullptr, 0, PA_SEEK_RELATIVE);
}

void SoundPlayer::play(std::string_view name, uint16_t flags) {
    const SoundStream::Samples* samples = voices_.find(name);
    if (!samples || !loop_) return;
    pa_threaded_mainloop_lock(loop_);
    stream_.start(*samples, flags & SND_LOOP);
    // A stream that ran dry waits for sound: what the server has room for is sent now, and
    // its requests for more follow as it plays.
    if (!fed_ && out_ && pa_stream_get_state(out_) == PA_STREAM_READY)
        if (const size_t room = pa_stream_writable_size(out_); room != static_cast<size_t>(-1)) feed(room);
    pa_threaded_mainloop_unlock(loop_);
}

}  // namespace wuselix
