-- Stages 10 to 12.
cast pip hero=14 team=other
cast aurelia hero=16 team=other
cast sentry soldier=37: Gate Sentry :: 守门骷髅
cast chef soldier=31: Head Chef :: 小鬼主厨
cast dragon soldier=63

story 1100
{isImportant=true, chapterId=1}
  & scroll end
  & sentry enters 1120,360 left extra
  pip enters 620,380 extra
  sentry: Halt! Nobody sees the lady. Nobody makes a NOISE. :: 站住！谁也不许见夫人，谁也不许出声！
  pip: Why are you shouting, then? :: 那你为什么要大喊大叫？
  sentry: I have no lungs! It is very hard to judge! :: 我没有肺！音量很难掌握！
  pip: We only want our Tile back. :: 我们只想拿回基石。
  sentry: Then prepare to be fought! Quietly! :: 那就准备挨打吧！小声点挨！
  & sentry runs 2700,360
  pip hides

story 1102
{isImportant=true, chapterId=1}
origin 3400
  dark start
  camera 3400
  & aurelia enters 1130,360 left
  pip enters 850,360
  dark end
  aurelia: I have besieged this gate for a month. You took four minutes. :: 这道门我攻了一个月，你们只用了四分钟。
  pip: Wings! You're Aurelia, the guard of the Great Mosaic! :: 翅膀！你是奥蕾莉亚，万象镶图的守卫！
  aurelia: I was. A polite man asked me the time, and I looked away. :: 曾经是。一位彬彬有礼的先生问我几点了，我就转了一下头。
  pip: Anybody would have. Come on, I can smell a back door. :: 换了谁都会转头的。走吧，我闻到后门的味道了。

story 1110
{isImportant=true, chapterId=1}
  & scroll end
  & chef enters 1120,360 left extra
  & aurelia enters 520,420 extra
  pip enters 700,350 extra
  chef: More coal! More kettles! Nine hundred hot water bottles by noon! :: 加煤！添壶！中午以前要灌好九百个热水袋！
  pip: What does a dragon want with hot water bottles? :: 龙要热水袋做什么？
  chef poses SURPRISE
  chef: Customers! In my kitchen! How would you like to be done? :: 有客人！闯进我的厨房！各位想要几分熟？
  aurelia: Rarely. Mind the floor, Warden: it spits. :: 生的就好。守灯人，当心脚下，地板会喷火。
  & chef runs 2700,360
  & aurelia hides
  pip hides

story 1112
{isImportant=true, chapterId=1}
origin 3600
  dark start
  camera 3600
  & chef enters 1130,360 left pose=LOSE
  pip enters 850,360
  dark end
  chef keeps WEEP
  chef: You've let the kettles go cold! Now it will never hatch! :: 你们把水壶都弄凉了！这下它永远也孵不——
  pip: Hatch? :: 孵？
  chef: Match! I said it will never match. The curtains. :: 敷！我是说敷脸。热敷。
  chef hides
  pip: Warden, I don't think she's greedy. I think she's frightened. :: 守灯人，我觉得她不是贪心，她是害怕。
  pip: She's still a dragon, though. Best gear, and every lesson learnt! :: 不过她毕竟是条龙。穿上最好的装备，把等级练足！

story 1120
{isImportant=true, chapterId=1, bgm="boss"}
  & scroll end
  & pip enters 600,380 extra
  dragon enters 1160,360 left extra level=14
  dragon: I unmade every road in the world, and STILL there are visitors. :: 我把天下的路都抹掉了，居然还有人上门。
  pip: It does smell of toast! Ashwing, please, give back the Tile. :: 真的有烤面包味儿！烬翼，求你把基石还回来吧。
  dragon: So that the hunters can find us again? I had five, once. :: 好让猎人再找到我们？我曾经有五个。
  dragon: Let the world forget itself, so long as it forgets this place. :: 就让世界忘了它自己吧，只要它也忘了这里。
  & dragon poses Skill_1
  effect 1052 once 870,340 for=0.7
  shake
  pip: She can't hear us over all that fire. We'll have to tire her out! :: 火太大了，她听不进去。只好先把她累趴下！
  & dragon hides
  pip hides

story 1122
{isImportant=true, chapterId=1, bgm="bgm2"}
origin 3600
  dark start
  camera 3600
  & dragon enters 1150,360 left pose=LOSE
  pip enters 730,360
  dark end
  narrator: Under her wing lies one speckled egg. It is very nearly cold. :: 她的翅膀底下，躺着一枚带斑点的蛋。它快要凉透了。
  dragon: The Hush got in. It is forgetting how to hatch. :: 寂雾钻进来了。它快忘记该怎么破壳了。
  pip: Here. This lantern has never once gone out. :: 给。这盏灯从来没有灭过。
  effect 1096 at 810,480
  effect 1096 to 1050,420 for=1.2
  & effect 1096 goes
  effect 1056 once 1050,360 for=1
  narrator: Tap, says the egg. Tap, tap. :: 笃。蛋里传来一声。笃，笃。
  pip: We've a whole town of these. Nobody hunts anybody in Lanternwick. :: 这样的灯，我们有整整一镇子。在灯芯镇，没有谁会猎杀谁。
  dragon poses NOD
  dragon: ...Take your stone, little light. And mind the shell. :: ……把石头拿去吧，小灯火。当心别碰着蛋壳。
  gain start 404 scale=2.5
  narrator: The |ff8a66#Red Tile| is found. All the roads remember the way home. :: 找回了|ff8a66#赤红基石|。每一条路都想起了回家的方向。
  gain end 404
