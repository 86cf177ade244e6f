-- Chapter one begins: the tutorial's stories, and those of the Clover Downs.
cast pip hero=14 team=other
cast rowan hero=1
cast marina hero=4
cast granny soldier=43 team=other
cast slime soldier=20
cast thief soldier=29
cast lookout soldier=23 team=other: Goblin Lookout :: 哥布林哨兵
cast king soldier=61
cast boar soldier=21
cast flint soldier=42 team=other

story 100
{isImportant=true, chapterId=1, autoPlay=true, bgm="bgm2", opensStoryIds={101}}
title: A Light on the Road :: 路上的一盏灯
notice: Somebody is waving a lantern. :: 有人在挥着一盏灯。
scenery 101..106
  & dark start
  & pip enters 1100,360 left
  card: Chapter One|The Four Lost Tiles :: 第一章|失落的四块基石
  dark end
  pip runs 800,340
  pip: Hello? You, on the road! Walk toward my lantern! :: 喂——路上的那位！朝我的灯笼这边走！
  pip poses SURPRISE
  pip: That badge! You're our new Warden! I'm Pip. :: 那枚徽章！你就是新来的守灯人！我叫皮普。
  pip: Sorry about the road. It used to know the way. :: 这条路真是对不住，它以前是认得路的。
  recall start
  & item 401 at 1030,700 scale=1.2
  & item 402 at 1160,700 scale=1.2
  & item 403 at 1030,570 scale=1.2
  item 404 at 1160,570 scale=1.2
  narrator: Four |ffd866#Keystone Tiles| held the world in its place. :: 四块|ffd866#基石之瓦|，曾让世间万物各安其位。
  shake
  white start for=0.3
  & item 401 to 200,1200 for=1.6
  & item 402 to 2200,1200 for=1.6
  & item 403 to -200,600 for=1.6
  & item 404 to 2700,600 for=1.6
  white end for=1.6
  & item 401 goes
  & item 402 goes
  & item 403 goes
  & item 404 goes
  narrator: Then something pried them out, and the |8fc7e8#Hush| rolled in. :: 后来，不知是谁撬走了它们，|8fc7e8#寂雾|便滚滚而来。
  recall end
  pip: Places forget themselves in it. All but Lanternwick! :: 雾里的地方都会忘了自己是谁。只有灯芯镇例外！
  pip: We keep our lanterns lit, you see. Come on, it's this way. :: 因为我们的灯从来不灭。走吧，往这边。
  & pan 700 110
  pip runs 1400,340

story 101
{isImportant=true, chapterId=1, openGateId=1, gift={{resourceId=1, num=200}, {resourceId=301, num=1}}}
title: Welcome, Warden :: 欢迎，守灯人
notice: Granny Tallow is waiting to meet you. :: 蜡婆婆正等着见你。
  & granny enters 1620,380 left
  pip enters 1380,360
  granny: So this is the Warden. Thinner than I ordered. :: 这就是守灯人？比我订的那个瘦了些。
  granny: Find the four Tiles, dear. And wear a scarf. :: 去把四块基石找回来吧，孩子。记得戴围巾。
  rowan enters 2250,300 left unwatched
  & rowan says for=2: Help! Thieves! :: 来人啊！有贼！
  rowan runs 1820,300 unwatched
  granny faces rowan
  rowan: The east road's gone dark! They took every lantern! :: 东边大路全黑了！灯笼一盏不剩，全被偷走了！
  pip: This is Rowan, our squire. Did you see who it was? :: 这是罗文，镇上的侍从。你看清是谁了吗？
  rowan: No. I charged them, but it turned out to be a hedge. :: 没有。我冲上去了，结果那是一排树篱。
  choose rowan: That was brave of you.#10|Did the hedge surrender?#5|Next time, look first.#2 :: 你很勇敢。#10|树篱投降了吗？#5|下回先看清楚。#2
  rowan poses NOD
  rowan: I'll run ahead and find their trail. Meet me there! :: 我先去追他们的脚印，咱们在那儿会合！
  & rowan runs 2500,300
  granny faces pip
  gain start 301 scale=2
  granny: Take this for the road. He's sure to need it. :: 把这个带上。那孩子准用得着。
  gain end 301
  pip: Let's open the map, Warden. Our first adventure! :: 打开地图吧，守灯人。我们的第一次冒险！

-- Rowan fights the first stage as its story's hero, so this plays every time.
story 1010
{isImportant=true, chapterId=1, willClientRepeat=true}
  & scroll end
  & rowan enters 520,360
  & pip enters 330,440 extra
  slime enters 1150,360 left extra
  rowan: There! A sticky trail, and something sticky at the end of it. :: 在那儿！一道黏糊糊的脚印，尽头还有个黏糊糊的家伙。
  slime says for=1.5: Blup? :: 啵噜？
  & slime runs 2700,360
  pip: It's off to warn the others! The Hush has made them cross. :: 它去报信了！是寂雾把它们变凶的。
  rowan poses WIN
  rowan: Give the word, Warden. I'll go first! :: 下令吧，守灯人。我打头阵！
  pip: I'll hold the light and tell you what to do. Go! :: 我来举灯，给你们指路。上吧！
  pip hides

story 102
{isImportant=true, chapterId=1, loot={items={{resourceId=1004, num=2}}, equipment={102}}}
title: A Sticky Victory :: 黏糊糊的胜利
notice: Rowan has found something in the slime. :: 罗文在黏液里找到了什么。
  & marina enters 1240,360
  & pip enters 1680,400 left
  rowan enters 1440,360 left
  rowan has 40
  marina: Hold still, Rowan. You have slime in your ear. :: 别动，罗文。你耳朵里还有黏液呢。
  marina heals rowan unwatched
  marina stops
  rowan sparkles 1039 for=0.7
  rowan: Thanks! Look what the big one had swallowed. :: 谢谢！瞧，那个大家伙肚子里吞着这个。
  equipment 102 at 1560,340
  pip: A sword! With a label: "Propperty of the King." :: 一把剑！上面还挂着标签：“大王的才产”。
  marina: Only goblins spell like that. The slimes were just porters. :: 只有哥布林才这么写字。史莱姆不过是搬运工。
  equipment 102 to 1440,460 for=0.6
  equipment 102 goes
  aside: Far to the east, a windmill creaks and stops. :: 遥远的东边，一架风车嘎吱一声，停了下来。
  pip turns
  pip left: Goblins at the windmill! Supper first, or heroics? :: 风车那儿有哥布林！先吃晚饭，还是先当英雄？
  clear
  marina: Supper. The |ffd866#Tavern| has a fourth hero for us, and the first call is free. :: 晚饭。|ffd866#酒馆|里能招到第四位英雄，第一次还免费。
  rowan: And I'll try on this sword in the |ffd866#Hero House|! :: 那我去|ffd866#英雄之家|试试这把剑！

story 1020
{isImportant=true, chapterId=1}
  & scroll end
  & thief enters 1020,380 left extra
  & boar enters 1220,340 left extra
  pip enters 580,380 extra
  pip: You there! Get down off that windmill and give back our lanterns! :: 喂！从风车上下来，把灯笼还给我们！
  thief: Can't. King wants shinies. Also we're stuck, it keeps going round. :: 不行，大王要亮晶晶。再说我们也下不来，它老在转。
  thief: Truffle! Sit on them! :: 松露！坐扁他们！
  boar poses ATTACK
  pip: If you meet a stranger on the road, tap them. Some only want a chat. :: 路上要是遇到陌生人，就点一点他们。有的只是想聊聊天。
  & thief runs 2700,380
  & boar runs 2700,340
  pip hides

story 1022
{isImportant=true, chapterId=1}
origin 3000
  dark start
  camera 3000
  & flint enters 1130,360 left
  pip enters 850,360
  dark end
  flint: Been tracking those goblins three days. From inside a flour sack. :: 这帮哥布林，我盯了三天了。在面粉袋里头盯的。
  pip: Old Flint! Did you see where they took the lanterns? :: 老燧石！你看见他们把灯笼搬去哪儿了吗？
  flint: To their king. He's got a new green jewel, and it hums. :: 搬去他们大王那儿了。他新得了块绿宝石，还会嗡嗡响。
  pip poses SURPRISE
  pip: Jewels don't hum. Keystone Tiles do! :: 宝石才不会嗡嗡响，基石才会！

story 1030
{isImportant=true, chapterId=1, bgm="bgm2"}
  & scroll end
  & pip enters 420,380 extra
  & thief enters 900,360 left extra
  king enters 1250,360 left extra level=4
  music boss
  king: Who dares approach King Grubnose the Shiny? :: 谁敢擅闯闪亮亮的脏鼻大王的宫廷？
  pip: That's the Green Tile on your crown! It isn't yours! :: 你王冠上那是翠绿基石！那不是你的东西！
  king: Is so. The hot voice said so. Guard! Bonk her! :: 就是我的，烫烫的声音说的。卫兵！敲她！
  effect 1092 at 520,480
  effect 1092 to 880,440 for=0.5
  & effect 1092 goes
  effect 1042 once 900,360 for=0.4
  thief gets 18
  pip: Oops. It does that when I'm cross. :: 哎呀。我一生气，灯就会这样。
  king runs 1060,360
  king poses ATTACK
  & blood
  thief hides
  thief leaves
  king: Useless! I shall wait on my throne. Behind everybody. :: 废物！本王回宝座上等着。在所有人的后面。
  & king runs 2700,360
  music
  pause 1.5
  pip hides
  scroll start

story 1031
{chapterId=1, totalTime=60}
  lookout enters 1200,480 left
  thief enters 1300,480 left
  pause 0.8
  thief attacks lookout for=1.2
  thief stops
  thief hides
  thief leaves
  lookout says for=3: Halt! King's orders! :: 站住！这是大王的命令！
  pause 1
  lookout thinks: They never halt. :: 从来就没人站住过。
  pause 2
  lookout hides
  lookout leaves

story 1032
{isImportant=true, chapterId=1}
origin 3200
  dark start
  camera 3200
  dark for=3: When the dust has settled, somebody is sniffling. :: 尘埃落定，有谁在抽抽搭搭。
  & king enters 1080,360 left pose=LOSE
  pip enters 800,400
  dark end
  king keeps WEEP
  king: My shiny! The voice promised me ALL the shinies! :: 我的亮晶晶！那个声音答应把所有亮晶晶都给我的！
  pip: What voice? Where did it come from? :: 什么声音？它从哪儿来的？
  king: From the sky. It smelled of toast. It went to the wood. :: 从天上。一股烤面包味儿。它往林子那边去了。
  gain start 401 scale=2.5
  narrator: The |8fe07a#Green Tile| is found. The Downs remember their name. :: 找回了|8fe07a#翠绿基石|。苜蓿丘想起了自己的名字。
  gain end 401
  king turns
  king keeps RUN 150,0
  king hides for=1.5
  pause 1.5
  king keeps IDLE
  king shows
  king says for=3: I'm keeping the crown! :: 王冠可还是我的！
  king hides
  pip poses WIN
  pip: One Tile down, three to go. On to Mirewood! :: 找回一块，还差三块。向幽沼林出发！
