#include "app/SoundPlayer.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <algorithm>
#include <optional>

#include "support/Recordings.h"
#include "support/Turbo.h"

namespace wuselix {

namespace {

// Qt's sound effect drops the last 90-120 ms of whatever it plays; this much silence
// after a one-shot sound lets the whole recording be heard.
constexpr uint32_t kTailPaddingMs = 150;

void putLe32(QByteArray& bytes, qsizetype at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// The recording as a file image for QSoundEffect, which only loads from a URL: the
// header and samples, then (for a one-shot sound) silence, with the sizes fixed up.
QByteArray playbackCopy(const Recording& recording, const WaveInfo& info, bool padTail) {
    const auto* raw = reinterpret_cast<const char*>(recording.bytes.data());
    QByteArray copy(raw, qsizetype{info.dataOffset} + info.dataBytes);
    if (padTail) {
        const uint32_t frameBytes = info.channels * (info.bitsPerSample / 8u);
        const uint32_t frames = info.sampleRate * kTailPaddingMs / 1000;
        const char silence = info.bitsPerSample == 8 ? char(0x80) : char(0);  // 8-bit is unsigned
        copy.append(qsizetype{frames} * frameBytes, silence);
    }
    putLe32(copy, info.dataOffset - 4, static_cast<uint32_t>(copy.size() - info.dataOffset));
    putLe32(copy, 4, static_cast<uint32_t>(copy.size() - 8));
    return copy;
}

std::optional<QUrl> writeCopy(const QString& path, const QByteArray& image) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) return std::nullopt;
    return QUrl::fromLocalFile(path);
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {
    // Without a device every effect would only complain; the game plays on in silence.
    if (QMediaDevices::audioOutputs().isEmpty() || !dir_.isValid()) return;
    for (const Recording& recording : allRecordings()) {
        const auto info = parseWave(recording.bytes);
        if (!info) continue;
        const auto name = QString::fromLatin1(recording.name.data(), recording.name.size());
        const auto once =
            writeCopy(dir_.filePath(name + ".wav"), playbackCopy(recording, *info, true));
        // A loop is not padded: the silence would be heard as a gap at every turn.
        const auto loop =
            writeCopy(dir_.filePath(name + "-loop.wav"), playbackCopy(recording, *info, false));
        if (once && loop)
            voices_.push_back(
                {&recording, *once, *loop, loadEffect(*once, false), loadEffect(*loop, true)});
    }
}

QSoundEffect* SoundPlayer::loadEffect(const QUrl& url, bool looped) {
    auto* effect = new QSoundEffect(this);
    effect->setLoopCount(looped ? QSoundEffect::Infinite : 1);
    effect->setSource(url);
    return effect;
}

void SoundPlayer::play(std::string_view name, uint16_t flags) {
    // An unknown name and a missing sound device both find no voice.
    const auto voice = std::ranges::find(voices_, findRecording(name), &Voice::recording);
    if (voice == voices_.end()) return;

    // A stopped QSoundEffect keeps the audio its sink had buffered and plays that first
    // when started again, so every effect sounds once and a fresh one takes its place.
    if (current_) {
        current_->stop();
        current_->deleteLater();
    }
    const bool looped = flags & SND_LOOP;
    QSoundEffect*& slot = looped ? voice->looped : voice->once;
    current_ = slot;
    slot = loadEffect(looped ? voice->loopUrl : voice->onceUrl, looped);
    current_->play();
}

}  // namespace wuselix
