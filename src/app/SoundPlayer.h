#pragma once
// Plays the carried recordings the way the game's sound calls expect: in the background,
// one at a time (a new sound cuts off the playing one, looped or not, without a click),
// and silently nothing when a name or the sound device is missing.
#include <QObject>
#include <QThread>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/SoundStream.h"

class QAudioSink;

namespace wuselix {

struct Recording;

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts the recording of that name (any case), looped when flags hold SND_LOOP. Every
    // sound plays in the background from its decoded samples, so SND_ASYNC and SND_MEMORY
    // are a given. An unknown name plays nothing and leaves the playing sound alone.
    void play(std::string_view name, uint16_t flags);

private:
    struct Voice {
        const Recording* recording;
        SoundStream::Samples samples;
    };

    std::vector<Voice> voices_;  // one per playable recording; empty without a sound device
    SoundStream stream_;
    // The sink pulls the stream on a thread of its own, so that a busy moment of the game
    // (a repaint, a box opening) never keeps it waiting; it runs from start to end.
    QThread feeder_;
    QObject inFeeder_;            // runs code on the feeder thread
    QAudioSink* sink_ = nullptr;  // lives on the feeder thread
};

}  // namespace wuselix
