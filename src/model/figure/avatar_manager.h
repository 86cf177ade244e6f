#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/owner.h"
#include "data/constants/figures.h"

namespace tess {

class _equipment;
class Skeleton;

// The dresser of one avatar skeleton: outfit, hair, face and equipment, and the names of its animations.
class AvatarManager : public Owner {
public:
    using Attachments = std::map<std::string, std::string>;  // by slot
    using Equipments = std::vector<Ref<_equipment>>;
    struct Wearer {
        int avatarId = 0;
        std::optional<int> headImg, faceId;  // drawn from the outfit's lists when absent
        std::string sexLetter;               // "m" or "f"; the outfit's when empty
        int jobTypeId = _JOBTYPE_WARRIOR;
    };

    // Dresses it at once.
    AvatarManager(Ref<Skeleton> armature, const Wearer& wearer, const Equipments& equipments,
                  const Attachments& custom);

    // From scratch, stopping the animation. The custom attachments win over all else.
    void showAvatar(const Attachments& custom, const Equipments& equipments);
    void showEquipments(const Equipments& equipments);
    void showHair();
    void setAttachment(std::string_view slot, std::string_view attachment);
    // Empty for a slot that has none.
    static std::string_view getBackSlotName(std::string_view slot);
    // The id of the hair set shown.
    int getHair() const;
    void setFace(int number);
    void setSexString(std::string letter) { sex_ = std::move(letter); }

    // "BOW_ATTACK_2": by the weapon carried, and a random one of its variants.
    std::string getAnimationName(std::string_view action) const;

    // An expression lasts until the next one, or the next dressing.
    void showFaceEmotion(std::string_view emotion);
    const std::string& emotion() const { return emotion_; }
    void showNormalEmotion() { showFaceEmotion(Emotion_Normal); }
    void showPain() { holdEmotion(Emotion_Pain); }
    void showSad() { holdEmotion(Emotion_Sad); }
    void showHappy() { holdEmotion(Emotion_Happy); }
    // For half a second.
    void showPainOnce();

private:
    void holdEmotion(std::string_view emotion);

    Ref<Skeleton> armature_;
    Attachments outfit_;
    int hairId_ = 1;
    std::string avatarFaceString_, sex_, emotion_, weaponAvatarName_;
};

Ref<AvatarManager> createAvatarManager(Ref<Skeleton> armature, const AvatarManager::Wearer& wearer,
                                       const AvatarManager::Equipments& equipments,
                                       const AvatarManager::Attachments& custom);

}  // namespace tess
