-- Garrick, the Thorn Wall: A Black Knight's Burden. Its nodes are in tables/HeroStorys.
cast garrick hero=13
cast rowan hero=1
cast pip hero=14
cast dunn soldier=41 team=other
cast granny soldier=43 team=other
cast wolf soldier=25

story 5131
{storyType=_STORY_TYPE_HERO, canJump=false}
title: A Shadow at the Gate :: 城门口的黑影
notice: A black knight is standing very still in the street. :: 一位黑骑士一动不动地站在街上。
  & garrick enters 1800,330 left
  & dunn enters 1300,320
  rowan enters 1480,320
  rowan: Halt, fiend! State your dreadful business! :: 站住，恶徒！报上你可怕的来意！
  garrick: I am Garrick, the Thorn Wall. Armies have broken upon me. Keep your voice down. :: 吾乃荆棘之壁加里克，千军万马曾在我面前溃散。你小声点。
  narrator: Mew. :: 喵。
  rowan poses SURPRISE
  dunn: Sir, your breastplate just mewed. :: 先生，您的胸甲刚才叫了一声。
  garrick: It needs oil. :: 它该上油了。
  narrator: Mew. Mew. Mew. :: 喵。喵。喵。
  garrick: ...There are seven. I found them in the Hush. I have not sat down since Thursday. :: ……一共七只，在寂雾里捡的。我已经四天没敢坐下了。
  garrick: Warden, I have never begged for anything. I require a basket. :: 守灯人，我这一生从未求过人。我需要一只篮子。
  task

story 5132
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Seven Small Tyrants :: 七个小暴君
notice: The basket has been outgrown. :: 篮子已经装不下了。
  & garrick enters 1780,330 left
  granny enters 1440,320
  granny: One in my wax. Two in my wool. And one asleep on the till. :: 一只掉进蜡里，两只钻进毛线，还有一只睡在钱箱上。
  garrick: Doom, Ruin, Havoc and Biscuit. I shall speak to them sternly. :: 是厄运、毁灭、浩劫和小饼干。我会严厉地训斥他们。
  granny: You said that yesterday, and then you fed them. :: 你昨天也这么说，然后就给他们开饭了。
  garrick: It was a stern supper. :: 那是一顿严厉的晚饭。
  granny: They need a house, dear. So does everybody. :: 他们需要一个家，孩子。谁都一样。
  garrick poses NOD
  garrick: I have pulled down eleven castles. It should be the same, but backwards. :: 我拆过十一座城堡。盖房子，想必是倒过来做一遍。
  task

story 5133
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Fort Whiskers :: 胡须要塞
notice: The kittens refuse to move in. :: 小猫们不肯搬进去。
  & garrick enters 1780,330 left
  pip enters 1440,320
  pip: It has a moat. :: 它有护城河。
  garrick: And arrow slits. Yet they sleep in my helmet. I do not understand it. :: 还有箭孔。可他们还是睡在我的头盔里，我不明白。
  pip: What did your own home have, when you were small? :: 你小时候，家里都有些什么？
  recall start
  narrator: A keep on a black rock. Thick walls, a deep moat, and a boy who was told that this was all he needed. :: 黑岩上的一座孤堡。厚墙，深壕，还有一个男孩。人们告诉他，有这些就够了。
  recall end
  garrick: ...A moat. And arrow slits. :: ……护城河。还有箭孔。
  pip: Oh, Garrick. They like the helmet because it's warm. :: 唉，加里克。他们喜欢头盔，是因为里面暖和呀。
  garrick: Warm. I see. Warden, tell me where one obtains... cushions. :: 暖和。原来如此。守灯人，请问何处可以弄到……软垫。
  task

story 5134
{storyType=_STORY_TYPE_HERO, canJump=false}
title: The Changing of the Guard :: 换岗
notice: Garrick is packing. :: 加里克在收拾行囊。
  & garrick enters 1780,330 left
  rowan enters 1440,320
  rowan: You're leaving? But they've only just learned to climb you! :: 你要走？可他们才刚学会往你身上爬！
  garrick: They are housed. Whatever stands near me gets hurt, boy. I am covered in spikes. :: 他们有家了。小子，靠近我的都会受伤，我浑身是刺。
  rowan: They use them as stairs. :: 他们是拿那些刺当楼梯的。
  garrick: Somebody must guard them when I am gone. Strike me. :: 我走之后，得有人守护他们。来，砍我。
  rowan runs 1660,320
  rowan poses ATTACK
  rowan poses DAMAGE
  garrick: A fine blow. Doom hits harder. :: 不错的一剑。厄运的爪子比这重。
  garrick: Train him, Warden. I will not go until he is fit for the post. :: 好好训练他，守灯人。他能胜任之前，我不会走。
  task

story 5135
{storyType=_STORY_TYPE_HERO, canJump=false}
title: What Walls Are For :: 墙是做什么用的
notice: Garrick left at dawn. So did Biscuit. :: 加里克天一亮就走了。小饼干也不见了。
scenery 101..106
  & garrick enters 880,360
  wolf enters 1350,360 left
  garrick: Stand aside, beast. I am leaving, and I am in no mood. :: 让开，野兽。我正要离开，心情很差。
  narrator: Mew. :: 喵。
  garrick poses SURPRISE
  garrick: Biscuit. You were in the helmet. You were in the helmet all along. :: 小饼干。你在头盔里。你一直都在头盔里。
  wolf runs 1050,360
  & garrick poses GUARD
  wolf poses ATTACK
  shake
  wolf poses DAMAGE
  wolf hides
  rowan enters 250,340
  rowan runs 680,340
  rowan: I've only got six! I counted twice! Is she hurt? :: 只剩六只了！我数了两遍！她受伤了吗？
  garrick faces rowan
  garrick: She went back to sleep. :: 她又睡着了。
  rowan: Of course she did. The spikes point outward, don't they? :: 那当然。你的刺，不都是朝外长的吗？
  pause 1
  garrick: ...So they do. Forty years, and I never thought what it is like on the inside. :: ……确实。四十年了，我从没想过待在里面是什么感觉。
  garrick: Warden, your town had no wall. It has one now. :: 守灯人，你的镇子从前没有城墙。现在有了。
  rowan: Are you smiling? :: 你是在笑吗？
  garrick: It is the helmet. :: 是头盔的缘故。
