-- Stages 7 to 9.
cast pip hero=14 team=other
cast ysolde hero=17 team=other
cast echo hero=14 team=other: Pip's Reflection :: 皮普的倒影
cast puff soldier=27
cast colossus soldier=67

story 1070
{isImportant=true, chapterId=1}
  & scroll end
  & ysolde enters 1120,380 left extra
  pip enters 580,380 extra
  ysolde: Turn back. The pass is closed. I am Ysolde, and I need no help. :: 回去吧，隘口封了。我是伊索德，我不需要帮忙。
  pip: We brought soup. :: 我们带了汤。
  ysolde: ...What kind? :: ……什么汤？
  puff enters 1320,320 left extra
  puff says for=1.5: Flumph! :: 噗呼！
  ysolde: Later. The snowballs have seen you. Their chill slows the legs. :: 回头再说。雪团们看见你们了，它们的寒气会冻僵腿脚。
  & puff runs 2700,320
  & ysolde hides
  pip hides

story 1072
{isImportant=true, chapterId=1}
origin 3200
  dark start
  camera 3200
  & ysolde enters 1130,360 left
  pip enters 850,360
  dark end
  ysolde: It was leek. I have not had a guest in ninety years. :: 是韭葱汤。我已经九十年没有客人了。
  pip: Don't you get lonely? :: 你不觉得孤单吗？
  ysolde: I have the Colossus. We used to not talk for hours. :: 我有巨像作伴。我们常常一起不说话，一待就是半天。
  ysolde poses WEEP for=1.5
  ysolde: Then a blue stone fell on him, and now he does not know me. :: 后来一块蓝石头砸中了他，他就不认得我了。
  pip: Then we'll remind him. Show us the way. :: 那我们去让他想起来。带路吧。

story 1080
{isImportant=true, chapterId=1}
  & scroll end
  & echo enters 1070,360 left extra
  pip enters 670,360 extra
  pip: Ooh, mirrors! Is my hair really like that? :: 哇，好多镜子！我的头发真是这样的吗？
  echo: Yes. And that lantern is going to go out. :: 没错。而且你那盏灯早晚会灭。
  pip poses SURPRISE
  echo: One puff, and they'll all be lost, and it will be your fault. :: 只要一阵风，大家就会迷路，全都怪你。
  pip: Then I'll light it again. I've got matches. :: 那我就再点上。我带着火柴呢。
  echo: ...Oh. Bats! Get them from behind! :: ……哦。蝙蝠们！从背后上！
  effect 1043 once 1070,420 for=0.4
  & echo hides
  pip hides

story 1082
{isImportant=true, chapterId=1}
origin 3400
  dark start
  camera 3400
  & ysolde enters 1130,360 left
  pip enters 850,360
  dark end
  ysolde: The mirrors say what we fear. Mine says that I bore people. :: 镜子会说出我们害怕的事。我那面总说我很无聊。
  pip: You don't! Tell me the forty kinds of snow again. :: 才不会！再给我讲讲那四十种雪吧。
  ysolde: Forty-one. This kind is new: it has been melted by claws. :: 四十一种。这一种是新的：被爪子烫化过。
  shake
  ysolde: He is awake. Be gentle, if you can. Hit hard, if you cannot. :: 他醒了。能轻点就轻点；不能的话，就使劲打。

story 1090
{isImportant=true, chapterId=1, bgm="boss"}
  & scroll end
  & pip enters 520,400 extra
  & ysolde enters 740,340 extra
  colossus enters 1180,360 left extra level=11
  ysolde: Old friend, it is I. It is Thursday. We always sit on Thursdays. :: 老朋友，是我。今天星期四，我们每个星期四都一起坐坐的。
  colossus: NO THURSDAYS. ONLY WINTER. :: 没有星期四。只有冬天。
  & colossus poses Skill_1
  effect 1073 once 920,340 for=0.6
  shake
  pip: The Tile is right in his heart. Knock it loose, Warden! :: 基石就嵌在他心口。守灯人，把它敲下来！
  & colossus hides
  & ysolde hides
  pip hides

story 1092
{isImportant=true, chapterId=1}
origin 3400
  dark start
  camera 3400
  & colossus enters 1170,360 left pose=LOSE
  & ysolde enters 910,340
  pip enters 730,390
  dark end
  gain start 403 scale=2.5
  narrator: The |8fc7e8#Blue Tile| is found. The aurora remembers its colours. :: 找回了|8fc7e8#湛蓝基石|。极光想起了自己的颜色。
  gain end 403
  colossus poses NOD
  colossus: ...IS IT THURSDAY? :: ……今天是星期四吗？
  ysolde: It is. I have brought guests. They talk, but one gets used to it. :: 是的。我带了客人来。他们爱说话，不过习惯就好。
  ysolde faces pip
  ysolde: The claw marks lead to Cinder Keep. Your thief is a dragon. :: 爪印一路通向余烬堡。你们要找的贼，是一条龙。
  pip: A dragon. Lovely. I might just pop home for a thicker coat. :: 龙啊。真不错。我想先回家换件厚点的外套。
