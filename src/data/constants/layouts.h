/*
 * Gives the code one shared table of layout file paths, so that a layout is named by a member of
 * RES and a misspelt member fails to compile. Each member holds its path as a default value, and
 * the single constant object at the end takes them all over. Nothing is computed or loaded here:
 * the members point to string literals, which live as long as the program and need no freeing. The
 * compiler checks the member names but not the text in the quotes, so a renamed layout must be
 * changed here by hand.
 */
#pragma once

namespace tess {

// The layout file of every screen, popup and cell: RES.LayerShop. "A/B.csb" is baked from content/layouts/A/B.xml.
struct LayoutPaths {
    const char* ChooseHeroLayer = "Common/ChooseHeroLayer.csb";
    const char* TeamChooseLayer = "Common/TeamChooseLayer.csb";
    const char* Node_Team = "Common/Node_Team.csb";
    const char* HeroHead = "Common/HeroHead.csb";
    const char* LayerInformation = "Common/LayerInformation.csb";
    const char* ItemListLayer = "Common/ItemListLayer.csb";
    // Node_Item, with the underscore, and NodeItem below are two separate files, so mixing up the
    // names compiles and gives the path of the wrong layout.
    const char* Node_Item = "Common/Node_Item.csb";
    const char* Node_Prop = "Common/Node_Prop.csb";
    const char* NodeItem = "Common/NodeItem.csb";
    const char* NewHeroGainLayer = "Common/NewHeroGainLayer.csb";
    const char* RuleLayer = "Common/RuleLayer.csb";

    const char* NodeServer = "Login/NodeServer.csb";

    const char* CarteLayer = "Player/CarteLayer.csb";
    const char* WearEquipLayer = "Player/WearEquipLayer.csb";
    const char* ChangeNickNameLayer = "Player/ChangeNickNameLayer.csb";
    const char* SystemSettingLayer = "Player/SystemSettingLayer.csb";
    const char* UserHeadNode = "Player/UserHeadNode.csb";
    const char* UserHeadsLayer = "Player/UserHeadsLayer.csb";
    const char* UserInfoLayer = "Player/UserInfoLayer.csb";

    const char* SysLayer = "Map/SysLayer.csb";
    // The ending Res is part of the file name, as in EvenTypeCellRes, TeamCellRes and MailRes, and
    // has to stay in the string.
    const char* ExploreLayerRes = "Map/ExploreLayerRes.csb";
    const char* LayerExploreReward = "Map/LayerExploreReward.csb";
    const char* LayerLoadInfo = "Map/LayerLoadInfo.csb";
    const char* LayerTapheroinfo = "Map/LayerTapheroinfo.csb";
    const char* NodeEvent = "Map/NodeEvent.csb";
    const char* NodeFinishedGate = "Map/NodeFinishedGate.csb";
    const char* NodeInformation = "Map/NodeInformation.csb";

    const char* AttackPrepareLayer = "Gate/AttackPrepareLayer.csb";
    const char* HeroBattlePrepareLayer = "Gate/HeroBattlePrepareLayer.csb";
    // A layout of its own beside HeroBattlePrepareLayer, kept in Gate and not in the Story folder.
    const char* HeroBattlePrepareLayerStory = "Gate/HeroBattlePrepareLayerStory.csb";
    const char* ChooseItemLayer = "Gate/ChooseItemLayer.csb";
    const char* MonsterHead = "Gate/MonsterHead.csb";

    const char* BattleLayer = "Battle/BattleLayer.csb";
    const char* BattleChatLayer = "Battle/BattleChatLayer.csb";
    const char* ItemNode = "Battle/ItemNode.csb";

    const char* LayerMatch = "Pvp/LayerMatch.csb";
    const char* LayerPvpInfo = "Pvp/LayerPvpInfo.csb";

    // The members of this group say WorldMonster while the folder is WorldBoss, so a search for
    // the folder name finds these paths but not the code that uses the members.
    const char* WorldMonsterChooseHelp = "WorldBoss/WorldMonsterChooseHelp.csb";
    const char* WorldMonsterChooseHero = "WorldBoss/WorldMonsterChooseHero.csb";
    const char* WorldMonsterHelpHero = "WorldBoss/WorldMonsterHelpHero.csb";
    // Singular and plural are two files here: this path and the one for WorldMonsterHelpHero
    // differ by a single letter.
    const char* WorldMonsterHelpHeros = "WorldBoss/WorldMonsterHelpHeros.csb";
    const char* WorldMonsterHeroNode = "WorldBoss/WorldMonsterHeroNode.csb";
    const char* WorldMonsterPlayerNode = "WorldBoss/WorldMonsterPlayerNode.csb";
    const char* WorldMonsterPrepare = "WorldBoss/WorldMonsterPrepare.csb";
    const char* WorldMonsterRecruit = "WorldBoss/WorldMonsterRecruit.csb";

    const char* NodeDogTalk = "Town/NodeDogTalk.csb";
    const char* HeroChargeHeroNode = "Town/HeroChargeHeroNode.csb";
    const char* HeroChargeNode = "Town/HeroChargeNode.csb";
    const char* EnergyRecoverLayer = "Town/EnergyRecoverLayer.csb";
    // The spelling in the string must match the name of the layout file letter for letter; a
    // change on one side alone breaks the path.
    const char* EvenTypeCellRes = "Town/EvenTypeCellRes.csb";
    const char* EventMessCell = "Town/EventMessCell.csb";
    const char* LayerEventCount = "Town/LayerEventCount.csb";
    const char* FountainInfoLayer = "Town/FountainInfoLayer.csb";
    const char* FountainRewardLayer = "Town/FountainRewardLayer.csb";

    const char* HangUpTypeNode = "HangUp/HangUpTypeNode.csb";
    // Members share one flat list whatever their folder, so a HeroNode layout in another folder
    // would need a different member name.
    const char* HeroNode = "HangUp/HeroNode.csb";
    const char* LayerRewardExp = "HangUp/LayerRewardExp.csb";
    const char* NodeHeroexpGet = "HangUp/NodeHeroexpGet.csb";

    const char* LayerHeroInfoAll = "Hero/LayerHeroInfoAll.csb";
    const char* HeroSkillNode = "Hero/HeroSkillNode.csb";
    const char* LevelStarAction = "Hero/LevelStarAction.csb";
    const char* FeelingLayer = "Hero/FeelingLayer.csb";
    const char* FeelingLevelUpLayer = "Hero/FeelingLevelUpLayer.csb";

    // The one member whose name differs from its file: it stands for
    // content/layouts/Alchemist/Layer_alchemist.xml. Look for both names when tracing its use, and
    // keep the small letter in the file name, which counts where file names are case-sensitive.
    const char* AlchemistNode = "Alchemist/Layer_alchemist.csb";
    const char* AlchimieNode = "Alchemist/AlchimieNode.csb";
    const char* LayerAlchimie = "Alchemist/LayerAlchimie.csb";
    const char* LayerExchangepop = "Alchemist/LayerExchangepop.csb";

    const char* LayerShop = "Shop/LayerShop.csb";
    const char* CommonGoodsNode = "Shop/CommonGoodsNode.csb";
    const char* GoodsBuyConfirmLayer = "Shop/GoodsBuyConfirmLayer.csb";

    const char* UserBagLayer = "Bag/UserBagLayer.csb";
    const char* LayerUseItem = "Bag/LayerUseItem.csb";

    const char* LayerTeam = "Team/LayerTeam.csb";
    const char* TeamCellRes = "Team/TeamCellRes.csb";

    const char* StoryChatLayer = "Story/StoryChatLayer.csb";
    const char* StoryChooseLayer = "Story/StoryChooseLayer.csb";
    const char* StoryDarkLayer = "Story/StoryDarkLayer.csb";
    const char* StoryMemoriesLayer = "Story/StoryMemoriesLayer.csb";
    const char* StoryRedLayer = "Story/StoryRedLayer.csb";

    // StoryBook is a folder apart from Story above, so a path moved between the two groups needs
    // its folder changed as well.
    const char* LayerStoryGame = "StoryBook/LayerStoryGame.csb";
    const char* NodeHeroStoryCell = "StoryBook/NodeHeroStoryCell.csb";
    const char* LayerHeroStory = "StoryBook/LayerHeroStory.csb";
    const char* ExpressionConditionLayer = "StoryBook/ExpressionConditionLayer.csb";
    const char* ExpressionGetLayer = "StoryBook/ExpressionGetLayer.csb";
    const char* ExpressionHeroNode = "StoryBook/ExpressionHeroNode.csb";
    const char* ExpressionLayer = "StoryBook/ExpressionLayer.csb";
    const char* LayerHeroStoryDo = "StoryBook/LayerHeroStoryDo.csb";
    const char* NodeStoryCell = "StoryBook/NodeStoryCell.csb";
    const char* ProgressRewardLayer = "StoryBook/ProgressRewardLayer.csb";
    const char* StoryGameRemindLayer = "StoryBook/StoryGameRemindLayer.csb";
    const char* LayerStoryCollection = "StoryBook/LayerStoryCollection.csb";
    const char* LayerStoryNormalCollection = "StoryBook/LayerStoryNormalCollection.csb";
    const char* LayerTaskHeroStory = "StoryBook/LayerTaskHeroStory.csb";
    const char* LayerShouZhang = "StoryBook/LayerShouZhang.csb";
    const char* NodeNoteBook = "StoryBook/NodeNoteBook.csb";
    const char* NodeNoteCell = "StoryBook/NodeNoteCell.csb";
    const char* NodeNoteCell2 = "StoryBook/NodeNoteCell2.csb";

    const char* ChatLayer = "Chat/ChatLayer.csb";
    const char* ChatCellNode = "Chat/ChatCellNode.csb";
    const char* ChatCellNodeMine = "Chat/ChatCellNodeMine.csb";
    const char* LayerPrivateChat = "Chat/LayerPrivateChat.csb";
    const char* NodeChatPlayerCell = "Chat/NodeChatPlayerCell.csb";
    const char* NodePrivateChatCell = "Chat/NodePrivateChatCell.csb";
    // The numbered cell stands beside the unnumbered one, as NodeNoteCell2 does beside
    // NodeNoteCell; both paths are kept, and neither replaces the other.
    const char* NodePrivateChatCell2 = "Chat/NodePrivateChatCell2.csb";

    const char* LayerMail = "Mail/LayerMail.csb";
    const char* MailRes = "Mail/MailRes.csb";

    const char* UnionApply = "Union/UnionApply.csb";
    const char* UnionBroadcast = "Union/UnionBroadcast.csb";
    const char* UnionCreate = "Union/UnionCreate.csb";
    const char* UnionDeclaration = "Union/UnionDeclaration.csb";
    const char* UnionInfo = "Union/UnionInfo.csb";
    const char* UnionJoin = "Union/UnionJoin.csb";
    const char* UnionMemberNode = "Union/UnionMemberNode.csb";
    const char* UnionNode = "Union/UnionNode.csb";
    const char* UnionWelcome = "Union/UnionWelcome.csb";
};

// The defaults above make this line legal: a constant object without an initialiser of its own
// needs one for each member, so a path added without a default stops the build here. Being inline,
// it is the same object in every file that includes the header, and constexpr fixes its pointers
// before any start-up code runs.
inline constexpr LayoutPaths RES;

}  // namespace tess
