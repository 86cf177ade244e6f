-- Shun, the Quiet Rain: Tea for the Rain. Its nodes are in tables/HeroStorys.
cast shun hero=12
cast pip hero=14
cast fern hero=2
cast marina hero=4
cast bram hero=3
cast flint soldier=42 team=other

story 5121
{storyType=_STORY_TYPE_HERO, canJump=false}
title: The Man on the Roof :: 屋顶上的人
notice: Somebody has sat on the guild roof for three days. :: 有人在公会屋顶上坐了三天。
  pip enters 1440,320
  pip: You on the roof! Granny says come down, or pay rent! :: 屋顶上那位！蜡婆婆说，再不下来就得交房租啦！
  white start for=0.2
  shun enters 1780,330 left
  white end for=0.3
  pip poses SURPRISE
  shun: ...Shun. I was waiting for rain. :: ……我叫瞬。我在等雨。
  pip: It hasn't rained since the Hush came. Is that a teapot? :: 寂雾来了以后就没下过雨。那是茶壶吗？
  shun: My teacher's. It is all that I carried out of Rainfall Village. :: 师父的。从听雨村，我只带出了它。
  recall start
  narrator: The Hush took the village on a Tuesday. First its name, then its paths, then its faces. :: 寂雾在一个寻常的午后漫过村子。先带走名字，再带走小路，最后是一张张面孔。
  recall end
  shun: I no longer remember her voice. But I remember her tea. :: 我已经想不起她的声音。但我记得她的茶。
  shun: If I can brew it once, the rest may follow. :: 只要能再泡出一次，别的也许就会回来。
  pip: Then never mind the rain. Warden, we have water, haven't we? :: 那就别等雨啦。守灯人，我们有水的吧？
  task

story 5122
{storyType=_STORY_TYPE_HERO, canJump=false}
title: The Forty-First Pot :: 第四十一壶
notice: The whole street smells of tea. :: 整条街都是茶香。
  & shun enters 1780,330 left
  pip enters 1440,320
  pip: That's the best tea that I ever had! Is it hers? :: 这是我喝过最好的茶！是她的味道吗？
  shun: No. :: 不是。
  pip: And the forty pots before it? :: 那前面四十壶呢？
  shun: Also perfect. Also no. :: 也很完美。也不是。
  pip poses NOD
  pip: I can hear myself slosh when I nod. :: 我一点头，都能听见肚子里的水声了。
  shun: I need other tongues. One who knows leaves. One who knows water. One who knows fire. :: 我需要别的舌头。一个懂叶子，一个懂水，一个懂火。
  pip: Fern, Marina and Bram! If the Warden can get them round one table. :: 芙恩、玛琳娜和布拉姆！只要守灯人能把他们凑到一张桌上。
  task

story 5123
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Three Opinions :: 三种意见
notice: The tasters have reached a verdict. :: 品茶的人有结论了。
  & fern enters 1330,320
  & marina enters 1500,340
  & bram enters 1670,315
  shun enters 1950,330 left
  marina: The water is blameless. When did you last eat, young man? :: 水没有问题。年轻人，你上一顿饭是什么时候吃的？
  bram: Fire's sound. Cup's too small. I could hammer it wider. :: 火候没毛病，就是杯子太小。我可以把它敲大点。
  shun: ...Please do not. :: ……请不要。
  fern: It's the leaf. This one grew in a garden. Hers grew somewhere wet and stubborn. :: 是叶子。这片长在园子里，她的那片，长在又湿又倔的地方。
  shun poses SURPRISE
  shun: A bush behind the well. She scolded it every morning. I had forgotten. :: 井后面的那株茶树。她每天早上都要骂它。我竟然忘了。
  fern: A bush that has been scolded doesn't give in to fog. It's out there still. :: 挨过骂的树，是不会向雾低头的。它一定还在。
  marina: Then send out the explorers, Warden. With sandwiches. :: 那就派人去找吧，守灯人。记得带上三明治。
  task

story 5124
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Tea for the Rain :: 敬雨一杯茶
notice: Old Flint is back with a handful of leaves. :: 老燧石带回了一把叶子。
  & pip enters 1400,320
  & flint enters 1580,335
  shun enters 1860,330 left
  flint: One bush, by a well, in the middle of nothing. It bit me. :: 一口井，一株树，四周什么都没有。它还扎了我一下。
  shun: That is the one. Ninety breaths in the pot. No more. :: 就是它。入壶九十息，一息也不能多。
  pip: While we wait, what was she like? Was she tall? Did she snore? :: 趁等着，说说她吧！她个子高吗？打呼噜吗？
  shun: Small. She snored. She talked to everyone: pedlars, frogs. Once, to a burglar, until dawn... :: 很矮。打呼噜。她跟谁都能聊，货郎、青蛙。有一回跟一个小偷聊到了天亮……
  dark start
  dark: Shun talked for a quarter of an hour. It was his longest speech of the year. :: 瞬说了整整一刻钟。这是他这一年里话最多的一次。
  dark end
  shun poses SURPRISE
  shun: The pot. It is ruined. :: 茶。泡坏了。
  flint: Bitter as an old boot. :: 苦得像只旧靴子。
  shun poses WEEP for=1.5
  shun: ...This is it. This is her tea. She always forgot it, because she had company. :: ……就是这个。这就是她的茶。她总是忘了时辰，因为总有人陪她说话。
  shun: 'Sit down, boy, it's getting cold.' That was her voice. :: “坐下，小子，茶要凉了。”她的声音，是这样的。
  pip: Then you can't make it alone on a roof, can you? :: 那你一个人待在屋顶上，可泡不出来呀。
  shun poses NOD
  shun: No. Warden, my blades are yours. I ask only for a table, and too many guests. :: 是。守灯人，这双刀归你了。我只要一张桌子，和多得坐不下的客人。
