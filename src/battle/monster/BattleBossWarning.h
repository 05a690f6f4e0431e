#pragma once

#include "frame/bus/MessageListener.h"

/// The banner between the boss call and the boss. It keeps the time; the battle screen draws Banner() every frame.
class BattleBossWarning : public MessageListener {
public:
    /// Positions are offsets from the middle of the screen, in layout pixels.
    struct Look {
        bool visible = false;
        float alpha = 0;
        float topX = 0;
        float bottomX = 0;
        float glowAlpha = 1;
        float textX = 0;
    };

    const Look& Banner() const { return _look; }

protected:
    void AddMessageListener() override;

private:
    void Play();
    void Stop();

    Look _look;
};
