/*
 * Dresses a skeleton by writing attachments into its slots, and names the animations that suit the
 * weapon carried. The constructor gathers the outfit, hair, face and sex, and then calls
 * showAvatar, which puts everything on in layers: outfit, equipment, expression, hair and the
 * caller's own attachments, a later layer replacing an earlier one in the same slot. The
 * expression's picture is named by sex and face together, so both must be known before the first
 * dressing. The weapon's name is settled once, at construction; showing other equipment later does
 * not change it.
 */
#include "model/figure/avatar_manager.h"

#include "base/random.h"
#include "data/lists.h"
#include "data/tables.h"
#include "engine/skeleton/skeleton.h"
#include "model/player/equipment.h"
#include "rules/animation_names.h"
#include "rules/lookups/figures.h"

namespace tess {
namespace {

constexpr double kPainSeconds = 0.5;
// The expressions have the slots FACE01 to FACE05. One numbered beyond this count would not be
// cleared when the next is shown.
constexpr int kEmotionCount = 5;
// Every other column of an outfit is a slot.
constexpr std::string_view kNotSlots[] = {"Id",  "name", "avatarHair",      "avatarFace", "defaultEquipments",
                                          "sex", "hair", "avatarFaceString"};

// The AvatarWeapon column that counts the variants of each action.
const std::map<std::string_view, std::string_view> kVariantColumns{
    {CharacterActionName_IDLE, "idle"},        {CharacterActionName_MOVE, "run"},
    {CharacterActionName_ATTACK, "attack"},    {CharacterActionName_DEAD, "dead"},
    {CharacterActionName_HURT, "damage"},      {CharacterActionName_A_SKILL, "a_skill"},
    {CharacterActionName_M_SKILL, "m_skill"},  {CharacterActionName_BACKSTEP, "backstep"},
    {CharacterActionName_DASH, "dash"},        {CharacterActionName_GUARD, "guard"},
    {CharacterActionName_PINCH, "pinch"},      {CharacterActionName_VICTORY, "victory"},
    {CharacterActionName_NOWEAPON, "noweapon"}};

std::string_view weaponOfJob(int jobTypeId) {
    switch (jobTypeId) {
        case _JOBTYPE_FIGHTER: return "2SWORD";
        case _JOBTYPE_SHOOTER: return "BOW";
        case _JOBTYPE_ASSASSIN: return "DAGGER";
        case _JOBTYPE_MAGIAN:
        case _JOBTYPE_HEALER:
        case _JOBTYPE_ASSISTANT:
        case _JOBTYPE_SUMMONER: return "STAFF";
        // All other job types, the warrior among them, fall back to the single sword.
        default: return "1SWORD";
    }
}

// A weapon that the avatar has no animations for counts as none.
std::string weaponCarried(const AvatarManager::Equipments& equipments, int jobTypeId) {
    // The first suitable piece in the list wins, whichever hand it is in. A hand piece without
    // animations is passed over and the search goes on, before the job's default is used.
    for (const auto& piece : equipments) {
        const bool inHand = piece->getSlot() == "W_R" || piece->getSlot() == "W_L";
        if (inHand && GetWeaponAvatar(piece->row().avatarName).present()) return piece->row().avatarName;
    }
    return std::string(weaponOfJob(jobTypeId));
}

int anyOf(const Value& list) {
    const std::vector<int> ids = list.integers();
    // An empty list gives 1, so there is always an id to look up.
    return ids.empty() ? 1 : dice().pick(ids);
}

}  // namespace

Ref<AvatarManager> createAvatarManager(Ref<Skeleton> armature, const AvatarManager::Wearer& wearer,
                                       const AvatarManager::Equipments& equipments,
                                       const AvatarManager::Attachments& custom) {
    return make<AvatarManager>(std::move(armature), wearer, equipments, custom);
}

AvatarManager::AvatarManager(Ref<Skeleton> armature, const Wearer& wearer, const Equipments& equipments,
                             const Attachments& custom)
    : armature_(std::move(armature)), weaponAvatarName_(weaponCarried(equipments, wearer.jobTypeId)) {
    const Value avatar = GetAvatar(wearer.avatarId);
    for (const auto& [column, attachment] : avatar.entries()) {
        // Whatever column is not listed in kNotSlots is taken for a slot, so a new column of the
        // outfit table that is not one must be added there.
        if (!InTable(kNotSlots, column.bytes())) outfit_[column.text()] = attachment.text();
    }
    // A random hair is drawn once and kept in hairId_, so dressing again shows the same one.
    hairId_ = wearer.headImg ? GetAvatarHairByHead(*wearer.headImg) : anyOf(avatar["avatarHair"]);
    avatarFaceString_ = avatar["avatarFaceString"].text("01");
    // A face given by the wearer replaces the outfit's, which is "01" when the row has none.
    if (wearer.faceId) setFace(*wearer.faceId);
    setSexString(wearer.sexLetter.empty() ? avatar["sex"].text("m") : wearer.sexLetter);
    showAvatar(custom, equipments);
}

void AvatarManager::showAvatar(const Attachments& custom, const Equipments& equipments) {
    armature_->clearTracks();
    armature_->forgetAttachments();
    // The reset comes before any dressing, because going back to the setup pose would undo
    // attachments already put on.
    armature_->setToSetupPose();
    for (const auto& [slot, attachment] : outfit_) setAttachment(slot, attachment);
    showEquipments(equipments);
    showNormalEmotion();
    showHair();
    for (const auto& [slot, attachment] : custom) setAttachment(slot, attachment);
}

void AvatarManager::showEquipments(const Equipments& equipments) {
    // The hands are emptied first, so a weapon that is no longer in the list disappears. Other
    // slots keep what they had until showAvatar dresses from scratch.
    for (const char* slot : {"W_R", "W_L", "W_L01"}) setAttachment(slot, "");
    for (const auto& piece : equipments) {
        // An empty slot or file name changes nothing. A piece may thus have only a front picture:
        // one in W_L puts its second file into W_L01 if it has one, and one in W_R has no back
        // slot at all.
        const auto wear = [&](std::string_view slot, const std::string& file) {
            if (slot.empty() || file.empty()) return;
            setAttachment(slot, fmt::format("weapon/{}/{}", piece->getRes_path(), file));
        };
        wear(piece->getSlot(), piece->getRes_filename());
        wear(getBackSlotName(piece->getSlot()), piece->getRes_filename_b());
    }
}

void AvatarManager::showHair() {
    const Value hair = GetAvatarHair(hairId_);
    // An unknown hair id leaves the outfit's own head and hair in place.
    if (hair.absent()) return;
    for (const char* slot : {"HEAD", "HAIR", "BACKHAIR", "mask"}) setAttachment(slot, hair[slot].text());
}

void AvatarManager::setAttachment(std::string_view slot, std::string_view attachment) {
    armature_->setAttachment(slot, attachment);
}

std::string_view AvatarManager::getBackSlotName(std::string_view slot) {
    if (slot == "W_L") return "W_L01";
    return slot == "BODY" ? "body01" : "";
}

int AvatarManager::getHair() const {
    return GetAvatarHair(hairId_).present() ? hairId_ : 1;
}

void AvatarManager::setFace(int number) {
    // Two digits, as the picture names need: 7 becomes "07", and 0 or less becomes "01". The face
    // seen changes only when an expression is next shown.
    avatarFaceString_ = fmt::format("{:02}", std::max(1, number));
}

std::string AvatarManager::getAnimationName(std::string_view action) const {
    const auto column = kVariantColumns.find(action);
    // An action without a column, or a weapon without a count, has one variant, and a count of 0
    // is raised to 1. As the variant is drawn at each call, two calls for one action can give
    // different names; keep the result if it is needed twice.
    const int variants =
        column == kVariantColumns.end() ? 1 : GetWeaponAvatar(weaponAvatarName_)[column->second].integer(1);
    return fmt::format("{}_{}", weaponAvatarName_, GetSpineAnimationName(action, std::max(1, variants)));
}

void AvatarManager::showFaceEmotion(std::string_view emotion) {
    emotion_ = emotion;
    // All the expressions are cleared before one is set, so that two never overlap. For sex "m",
    // face "01" and emotion "3", slot FACE03 then gets emotion/m01/emotion_03_m01.
    for (int face = 1; face <= kEmotionCount; ++face) setAttachment(fmt::format("FACE0{}", face), "");
    setAttachment("FACE0" + emotion_,
                  fmt::format("emotion/{0}{1}/emotion_0{2}_{0}{1}", sex_, avatarFaceString_, emotion_));
}

void AvatarManager::holdEmotion(std::string_view emotion) {
    // This stops all actions of the skeleton, not just those begun here. showFaceEmotion alone
    // leaves them running.
    armature_->stopAllActions();
    showFaceEmotion(emotion);
}

void AvatarManager::showPainOnce() {
    // Comes first because it stops the skeleton's actions; the timed return to the normal face is
    // set up only after that.
    showPain();
    armature_->after(kPainSeconds, guard([this] { showNormalEmotion(); }));
}

}  // namespace tess
