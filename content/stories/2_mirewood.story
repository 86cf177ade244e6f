-- Stages 4 to 6, and the supper before them. On a battlefield the heroes are of nobody's team, so that a story never
-- takes one out of the player's party.
cast pip hero=14 team=other
cast hazel hero=8 team=other
cast wolf soldier=25
cast snapper soldier=26
cast sprout soldier=101 team=other
cast tree soldier=62

story 1040
{isImportant=true, chapterId=1}
  & scroll end
  pip enters 560,380 extra
  pip: The sign says "Mirewood, this way." It points at itself. :: 路牌上写着“幽沼林由此去”，可箭头指的是它自己。
  wolf enters 1170,360 left extra
  wolf says for=1.5: Grrr... er... :: 嗷呜……呃……
  pip: Poor thing. It's forgotten how the rest of the growl goes. :: 真可怜，它连后半声该怎么吼都忘了。
  wolf poses ATTACK
  pip: It remembers biting! Wolves go for healers, so guard ours! :: 咬人倒是没忘！狼专挑治疗者下口，快护住她！
  & wolf runs 2700,360
  pip hides

story 1042
{isImportant=true, chapterId=1}
origin 3000
  dark start
  camera 3000
  & hazel enters 1150,360 left
  pip enters 850,360
  dark end
  pip: What a pretty toadstool. I'll just sit down a moment... :: 好漂亮的蘑菇，我就坐一小会儿……
  hazel poses SURPRISE
  hazel: That is my HAT. I'm Hazel, and I am waiting for spring. :: 那是我的帽子！我叫榛果，正在等春天。
  pip: But spring was months ago. :: 可春天几个月前就过了呀。
  hazel: Not here. Old Rotbough wakes it, and he's in a mood. :: 这儿没有。春天得由朽枝老树来叫醒，可他正闹脾气呢。
  hazel: I'll show you the short cut. It only bites a little. :: 我带你们抄近路。那条路咬人不太疼。

story 1050
{isImportant=true, chapterId=1}
  & scroll end
  & pip enters 540,400 extra
  & snapper enters 1170,360 left extra
  hazel enters 740,340 extra
  hazel: Toadstool Hollow! I planted all of these myself. :: 毒蕈谷到啦！这些全是我亲手种的。
  snapper poses ATTACK
  pip: That flower just spat at me. :: 那朵花刚刚朝我吐口水。
  hazel: That's Petunia. She used to be so good with children. :: 那是小牵牛。她以前可喜欢小孩子了。
  hazel: The Sporecaps heal the others, so weed those out first. :: 孢子菇会给同伴疗伤，先把它们拔掉。
  & snapper hides
  & hazel hides
  pip hides

story 1052
{isImportant=true, chapterId=1}
origin 3200
  dark start
  camera 3200
  & hazel enters 1050,360
  & sprout enters 1200,340 left
  pip enters 830,380
  dark end
  hazel: There, there. Everybody back in their pots. :: 好啦好啦，都回自己的花盆里去。
  shake
  narrator: A groan rolls through the wood, like a very large door. :: 一声呻吟滚过树林，像是一扇特别大的门。
  sprout says for=1.5: Eep! :: 咿！
  hazel: That's him. Something hot flew over and dropped a stone on him. :: 是他。有个滚烫的家伙飞过去，往他身上掉了块石头。
  pip: A square one? Amber? Warden, that's our second Tile! :: 方的？琥珀色的？守灯人，那是第二块基石！

story 1060
{isImportant=true, chapterId=1, bgm="boss"}
  & scroll end
  & pip enters 520,400 extra
  & hazel enters 700,340 extra
  tree enters 1170,360 left extra level=8
  tree: WHO... TRAMPLES... MY... :: 是谁……踩了……我的……
  pip: Roots? Moss? Flower bed? :: 树根？青苔？花圃？
  tree: ...DO NOT... FINISH... MY... :: ……不要……抢……我的……
  hazel: Sentences. Hold still, Grandpa, it's only a splinter! :: 话。别乱动，爷爷，只是一根刺而已！
  & shake
  tree poses Skill_1
  hazel: He won't hold still. We'll have to do it the loud way. :: 他不肯不动。那只好来硬的了。
  & tree hides
  & hazel hides
  pip hides

story 1062
{isImportant=true, chapterId=1}
origin 3200
  dark start
  camera 3200
  & tree enters 1170,360 left pose=LOSE
  & hazel enters 910,340
  pip enters 730,390
  dark end
  hazel: One, two, three... pull! :: 一、二、三……拔！
  gain start 402 scale=2.5
  narrator: The |ffc14d#Amber Tile| is found. Every bud in Mirewood opens at once. :: 找回了|ffc14d#琥珀基石|。幽沼林里的花苞一下子全开了。
  gain end 402
  tree sparkles 1059 for=1
  tree poses NOD
  tree: AH... BETTER. SHE... DROPPED IT. SHE WAS... CRYING. :: 啊……舒服了。是她……掉的。她在……哭。
  pip: She? Who is she? Which way did she go? :: 她？她是谁？往哪边去了？
  tree: TOWARD... THE... :: 往……那……
  narrator: Some time later. :: 过了好一阵子。
  tree: ...MOUNTAINS. :: ……山里去了。
