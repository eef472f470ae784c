#pragma once
// Plays the carried recordings through Qt Multimedia the way the game's sound calls
// expect: in the background, one at a time (a new sound cuts off the playing one,
// looped or not), and silently nothing when a name or the sound device is missing.
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdint>
#include <string_view>
#include <vector>

class QSoundEffect;

namespace wuselix {

struct Recording;

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);

    // Starts the recording of that name (any case), looped when flags hold SND_LOOP. Every
    // sound plays in the background from a ready copy, so SND_ASYNC and SND_MEMORY are a
    // given. An unknown name plays nothing and leaves the playing sound alone.
    void play(std::string_view name, uint16_t flags);

private:
    // One recording's playback copies and the loaded effect waiting to play each.
    struct Voice {
        const Recording* recording;
        QUrl onceUrl;  // tail padded with silence
        QUrl loopUrl;  // exactly the recording, so the loop has no gap
        QSoundEffect* once;
        QSoundEffect* looped;
    };

    QSoundEffect* loadEffect(const QUrl& url, bool looped);

    QTemporaryDir dir_;                // the playback copies, removed with the player
    std::vector<Voice> voices_;        // one per recording; empty without a sound device
    QSoundEffect* current_ = nullptr;  // the one voice that may be sounding
};

}  // namespace wuselix
