#include "app/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <optional>

#include "support/Recordings.h"
#include "support/Turbo.h"

namespace wuselix {

namespace {

// What the sound server holds ahead: enough to ride out the feeder thread waiting for a
// busy machine, little enough that a new sound is heard about a tenth of a second after it
// was asked for.
constexpr int kBufferMs = 120;

// The samples of a PCM recording as signed 16-bit, its first channel only; nullopt for a
// layout the game does not carry.
std::optional<SoundStream::Samples> decode(const Recording& recording) {
    const auto info = parseWave(recording.bytes);
    if (!info || info->format != 1 || info->channels == 0 || info->sampleRate == 0 ||
        info->sampleRate > SoundStream::kRate || (info->bitsPerSample != 8 && info->bitsPerSample != 16))
        return std::nullopt;
    const uint32_t bytesPerSample = info->bitsPerSample / 8u;
    const uint32_t frameBytes = bytesPerSample * info->channels;
    const uint8_t* data = recording.bytes.data() + info->dataOffset;
    SoundStream::Samples s;
    s.rate = info->sampleRate;
    s.frames.reserve(info->dataBytes / frameBytes);
    for (uint32_t at = 0; at + frameBytes <= info->dataBytes; at += frameBytes) {
        if (bytesPerSample == 1)  // 8-bit samples are unsigned around 128
            s.frames.push_back(static_cast<int16_t>((data[at] - 128) * 256));
        else
            s.frames.push_back(static_cast<int16_t>(data[at] | (data[at + 1] << 8)));
    }
    return s;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // Without a device the game plays on in silence.
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(SoundStream::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    for (const Recording& recording : allRecordings())
        if (auto samples = decode(recording)) voices_.push_back({&recording, std::move(*samples)});
    feeder_.setObjectName(QStringLiteral("sound"));
    inFeeder_.moveToThread(&feeder_);
    feeder_.start();
    // The sink is made and started on the feeder thread, so its pulling runs there. It is
    // started once and never stopped (the stream gives silence between sounds): Qt 6.4's
    // PulseAudio sink asks at each start for the buffer the server granted at the last one,
    // about three quarters of what it asked, and after a few starts its buffer is too short
    // to fill its pre-buffer, so it never plays again.
    QMetaObject::invokeMethod(
        &inFeeder_,
        [this, device, format] {
            sink_ = new QAudioSink(device, format);
            sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
            sink_->start(&stream_);
        },
        Qt::BlockingQueuedConnection);
}

SoundPlayer::~SoundPlayer() {
    if (!feeder_.isRunning()) return;
    QMetaObject::invokeMethod(
        &inFeeder_,
        [this] {
            sink_->stop();
            delete sink_;
        },
        Qt::BlockingQueuedConnection);
    feeder_.quit();
    feeder_.wait();
}

void SoundPlayer::play(std::string_view name, uint16_t flags) {
    // An unknown name and a missing sound device both find no voice.
    const auto voice = std::ranges::find(voices_, findRecording(name), &Voice::recording);
    if (voice == voices_.end()) return;
    stream_.start(voice->samples, flags & SND_LOOP);
}

}  // namespace wuselix
