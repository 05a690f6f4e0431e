#pragma once

#include <memory>

class Mixer;
class QThread;

/// Feeds the mixer's stream to the default sound card, if there is one. Its own thread finds and serves the card, so
/// the search does not hold up the start and a slow frame makes no gap in the sound.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();

private:
    std::unique_ptr<QThread> _thread;
};
