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

// Enough buffered sound to ride out a busy moment of the program, little enough that a
// new sound starts at once.
constexpr int kBufferMs = 80;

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
    sink_ = new QAudioSink(device, format, this);
    sink_->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
    // Once everything has been heard the sink stops, so silence costs nothing.
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState && !stream_.busy()) sink_->stop();
    });
}

SoundPlayer::~SoundPlayer() {
    if (sink_) sink_->stop();
}

void SoundPlayer::play(std::string_view name, uint16_t flags) {
    // An unknown name and a missing sound device both find no voice.
    const auto voice = std::ranges::find(voices_, findRecording(name), &Voice::recording);
    if (voice == voices_.end()) return;
    stream_.start(voice->samples, flags & SND_LOOP);
    if (sink_->state() == QAudio::StoppedState) sink_->start(&stream_);
}

}  // namespace wuselix
