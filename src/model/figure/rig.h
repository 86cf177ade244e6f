#pragma once

#include "engine/draw/sprite.h"

namespace tess {

class _character;
class AvatarManager;
class Skeleton;
class SpeechBubble;
class Text;

// The nodes of a figure, standing on this node's origin. It holds no game state; `_character` drives it.
class FigureRig : public Node {
public:
    static constexpr double kScale = 1.2;
    static constexpr int kTalkPanelZ = 200;
    // The tags of the fades that run on this node: the one that hides the figure and the one that shows it again.
    static constexpr int kFadeTag = 1, kShowAgainTag = 2;

    // Everything but the body, which loadArmature adds.
    explicit FigureRig(const _character& figure);

    Ref<Skeleton> armature;            // null when its record names none
    Ref<AvatarManager> avatarManager;  // null unless the body is an avatar

    Ref<Node> battleShowLayer;                     // numbers and hit effects, in front of all else
    Ref<Node> stateShowLayer, backStateShowLayer;  // buffs, before and behind the body
    Ref<Sprite> shadowbg, selectImg;
    Ref<Sprite> hpbarbg, eimg;
    Ref<FillSprite> hpbar, hpbar_move;  // the value, and the trail behind it
    Ref<Sprite> skillbarbg;
    Ref<FillSprite> skillbar_move;
    // The name and the speech bubble, which a crowded street lifts together out of the way of other figures'.
    Ref<Node> labels;
    Ref<Text> nameLabel;  // null once a story has let go of it

    // Null until first needed.
    Ref<SpeechBubble> sayframe;
    Ref<Node> HeroTalk;
    Ref<Sprite> hireTimeBarBg;
    Ref<Text> hireTimeLabel;

    void setBody(Ref<Skeleton> skeleton, Ref<AvatarManager> dresser);
    void setBodyOpacity(int opacity);
    // Either fade, since each ends the other.
    void stopFades();
    void showNameAndShadow(bool shown);
    void fillHpBars();
};

}  // namespace tess
