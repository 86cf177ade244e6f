#pragma once

#include "panels/item_tips.h"

namespace tess {

class WorldMapScene;
class _gate;

// The card of an item or a piece of equipment, which any screen can ask for, and the actions on it.
class ItemTips : public Owner {
public:
    ItemTips(WorldMapScene& scene, Node& panel);

    // An item that the player lacks shows with a count of 0.
    void showItemTips(int resourceId);
    // Only for a piece that the player holds; it can be put on only when a hero is named.
    void showEquipTips(int playerEquipmentId, int playerHeroId = 0);
    void unshowItemTips();
    void unshowSkillTips();
    void unshowMonsterTips();

    // The first three act on what the card shows.
    void sendServerEquip(int playerHeroId);
    void sendServerUnEquip();
    void sendServerLock();
    void sendServerUse(int resourceId);
    void sendServerUpSkill();

private:
    Node& open();
    void hide(std::string_view tips);
    void serverRecieveEquip(int playerEquipmentId, int playerHeroId, int downEquipId);
    void serverRecieveUnEquip(int playerEquipmentId);
    void serverRecieveLock(const ItemTipsSubject& subject);
    void showOpenedGate(const _gate& gate, bool isWorldBoss);

    WorldMapScene& scene_;
    Node& panel_;
    ItemTipsSubject shown_;
};

}  // namespace tess
