-- What the town makes of each Tile that comes home, and the chapter's end.
cast pip hero=14 team=other
cast rowan hero=1
cast fern hero=2
cast marina hero=4
cast corvin hero=18 team=other: A Polite Stranger :: 彬彬有礼的陌生人
cast granny soldier=43 team=other
cast barley soldier=44 team=other

story 103
{isImportant=true, chapterId=1, loot={items={{resourceId=1005, num=2}, {resourceId=722, num=2}}}}
title: One Tile Home :: 第一块基石
notice: Fern has had a letter from a tree. :: 芙恩收到了一棵树的来信。
  & granny enters 1680,380 left
  & pip enters 1240,380
  fern enters 1440,340
  fern: A leaf came from Mirewood. It's blank. They always write. :: 幽沼林寄来一片叶子，上面一个字也没有。它们从来不这样的。
  granny: Then they've forgotten how. You'd best go, and not as you are. :: 那就是忘了怎么写了。你们得去一趟，不过可不能就这么去。
  granny: Books make heroes wiser. Read them in the |ffd866#Hero House|. :: 读书能让英雄长本事。到|ffd866#英雄之家|去读。
  pip: And if we're short of anything, there are nests to clear! :: 要是缺什么，还可以去清理怪物巢穴！
  granny: Or plant a flag on the map and go exploring. Take a sandwich. :: 或者在地图上插面旗子，出去探探险。记得带上三明治。

story 104
{isImportant=true, chapterId=1, loot={items={{resourceId=1005, num=3}, {resourceId=722, num=4}}}}
title: Spring, at Last :: 迟到的春天
notice: Barley has put the big pot on. :: 巴利把大锅支起来了。
  & barley enters 1680,380 left
  & rowan enters 1240,380
  marina enters 1440,340
  barley: Two Tiles! The road to the privy goes to the privy again! :: 两块基石了！去茅房的路终于又通向茅房了！
  rowan: On to the mountains! I'm not tired at all. :: 向雪山进发！我一点儿也不累。
  marina faces rowan
  marina: You are wearing your boots on your hands. :: 你把靴子套在手上了。
  marina: Tired heroes can't march, Warden. Feed them, or let them sleep. :: 守灯人，累坏的英雄是走不动的。要么喂饱，要么让他们睡一觉。
  barley: Stew for the road, then. And a flask of leek soup, for luck. :: 那就带上炖菜。再来一壶韭葱汤，图个吉利。

story 105
{isImportant=true, chapterId=1, loot={items={{resourceId=1006, num=1}, {resourceId=723, num=4}}, equipment={304}}}
title: A Thicker Coat :: 一件厚外套
notice: Granny Tallow has been knitting. :: 蜡婆婆这几天一直在织东西。
  & granny enters 1680,380 left
  & pip enters 1240,380
  rowan enters 1440,340
  rowan: A real dragon. Do you think she'll notice my knees knocking? :: 真正的龙啊。你们说，她会发现我的膝盖在打架吗？
  granny: Not under this. I knitted it myself. :: 穿上这个就发现不了。我亲手织的。
  gain start 403 scale=2
  granny: Three Tiles, and each one dropped. That's no way to steal. :: 三块基石，块块都是半路掉的。哪有这么偷东西的。
  gain end 403
  pip: As if her claws were full of something that mattered more. :: 就好像她的爪子里，还捧着什么更要紧的东西。
  rowan: Granny, this is solid gold plate. :: 婆婆，这可是纯金的板甲。
  granny: I have very strong needles. :: 我的毛衣针结实。

story 106
{isImportant=true, chapterId=1, bgm="bgm2", loot={items={{resourceId=2, num=200}}, heroes={14}}}
title: Every Lantern Lit :: 万灯齐明
notice: The whole town is out in the street. :: 全镇的人都到街上来了。
  & granny enters 1720,380 left
  & marina enters 1120,400
  & rowan enters 1290,330
  pip enters 1480,360
  granny: Four Tiles, one egg, and a dragon asleep on the bakery. :: 四块基石，一枚蛋，还有一条睡在面包房顶上的龙。
  marina: The bread has never been better. :: 面包从来没这么好吃过。
  rowan: I'm on egg watch tonight. I've been reading it the rule book. :: 今晚轮到我守蛋。我正给它念骑士守则呢。
  granny: You'll do, Warden. You've even filled out a little. :: 你够格了，守灯人。连人都壮实了些。
  pip: I've held the light long enough. May I join the party? :: 我举灯举得够久啦。能让我也加入队伍吗？
  pip poses WIN
  pip: Only... who told a dragon how to break the Mosaic? :: 不过……究竟是谁教一条龙拆掉万象镶图的呢？
  corvin enters 2300,420 left unwatched
  corvin runs 1950,420 unwatched
  corvin: What a charming festival. Pardon me, does anyone have the time? :: 多么迷人的庆典。打扰一下，请问现在几点了？
  dark start
  card: End of Chapter One|The lanterns stay lit :: 第一章 完|灯火长明
  dark end
