#pragma once

#include <deque>
#include <string>

#include "engine/Drawables.h"
#include "frame/bus/MessageListener.h"

/// Floats a number or a word over whoever was hit, unless the player has switched that off.
class BattleDamageNumberController : public MessageListener {
public:
    /// The values of FloatingText::Style.
    enum Style { Hero, Monster, Skill, Critical, SuperCritical, HyperCritical, Pet, Block };

    void SetDamage(const Msg_Damage& damageMsg, Style style) { Show(damageMsg, damageMsg.Damage, style); }
    void SetMissDamage(const Msg_Damage& damageMsg, Style style) { Show(damageMsg, "Miss", style); }
    void SetBlock(const Msg_Damage& damageMsg, Style style) { Show(damageMsg, "Block", style); }

protected:
    void AddMessageListener() override;

private:
    void Update() override;
    void Show(const Msg_Damage& damageMsg, const std::string& text, Style style);
    /// The lowest free lane over the spot, or else the one taken longest ago. The picture then keeps the numbers of
    /// neighbouring spots and of the taken lanes apart.
    int ChooseLane(Vec3 spot) const;

    struct Shown {
        FloatingText* text;
        /// Where its fighter stood when it was hit.
        Vec3 spot;
    };
    /// Oldest first.
    std::deque<Shown> _shown;
    std::deque<FloatingText*> _idle;
};
