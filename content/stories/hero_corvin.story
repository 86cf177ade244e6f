-- Corvin, the Raven Lord: The Dead Letter. Its nodes are in tables/HeroStorys.
cast corvin hero=18
cast raven soldier=102: Quill :: 小翎
cast pip hero=14
cast marina hero=4
cast fern hero=2

story 5181
{storyType=_STORY_TYPE_HERO, canJump=false}
title: A Calling Card :: 一张名帖
notice: A gentleman in black begs a moment of your time. :: 一位黑衣绅士想占用你片刻。
  & corvin enters 1780,330 left
  pip enters 1440,320
  corvin: Corvin, at your service. Lord of the Ravens, and formerly Postmaster of all Tessaril. :: 在下科尔文，渡鸦之主，从前是全境的邮政总长。
  pip: Formerly? :: 从前？
  corvin: One cannot deliver to places that forget their addresses. My birds went into the Hush, one by one. :: 连地方都忘了自己的地址，信就没法送了。我的鸟儿一只接一只飞进了寂雾。
  corvin: Ninety-nine came home. The hundredth is called Quill. :: 九十九只回来了。第一百只，名叫小翎。
  pip: And you want us to find her? :: 你想让我们去找她？
  corvin: I know just where she is. She will not come. She and I are not on speaking terms. :: 我很清楚她在哪儿。她不肯回来，我们正在冷战。
  pip: What did you do? :: 你做了什么？
  corvin: What a charming lantern. Do accept this small retainer, Warden. :: 多可爱的灯笼。守灯人，这点定金还请笑纳。

story 5182
{storyType=_STORY_TYPE_HERO, canJump=false}
title: The Art of the Apology :: 道歉的学问
notice: Corvin has been writing all night. :: 科尔文写了一整夜。
  & corvin enters 1780,330 left
  marina enters 1440,320
  corvin: 'Madam. Insofar as offence may have been taken, it is to be regretted.' There. :: “女士：若有冒犯之处，本人深表遗憾。”好了。
  marina: That isn't an apology. That's a receipt. :: 这不叫道歉，这叫收据。
  corvin: It is my ninetieth draft. :: 这已经是第九十稿了。
  marina: Have you ever told anybody that you were fond of them? :: 你这辈子，跟谁说过一句“我在乎你”吗？
  corvin: I once sent a man a very good ham. :: 我曾给一位朋友寄过一条上好的火腿。
  marina poses NOD
  marina: Then you had better watch somebody who knows how. :: 那你最好先看看别人是怎么做的。
  corvin: Warden, would you be so good as to befriend this lady? I shall take notes. :: 守灯人，能否劳驾与这位女士成为好友？我在一旁做笔记。
  task

story 5183
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Three Words :: 三个字
notice: The letter is ready, and there is nobody to carry it. :: 信写好了，却没有人能送。
  & corvin enters 1780,330 left
  fern enters 1440,320
  fern: It only says 'I was wrong'. :: 上面只写着“我错了”。
  corvin: I am told that the rest was padding. :: 据说其余的都是废话。
  recall start
  narrator: Before the Mosaic broke, a stranger paid in gold to have one letter flown to the volcano. :: 镶图破碎之前，有个陌生人付了金币，要把一封信送往火山。
  narrator: Quill said that it smelled of fog, and begged not to take it. The Postmaster said that the post must go. :: 小翎说那封信有雾的味道，求他别送。邮政总长说：信，必须送到。
  recall end
  corvin: I never asked who he was. She has sat on a dead pine ever since, believing it all her fault. :: 我连他是谁都没问。从那以后她就守在一棵枯松上，认定一切都是她的错。
  fern: I know that pine. It's a mile into the Hush. No arrow of mine flies so far. Yet. :: 我认得那棵松，在雾里三里深。我的箭还飞不了那么远。暂时。
  task

story 5184
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Something Shiny :: 亮晶晶的东西
notice: An answer has come, scratched on a pine cone. :: 回信到了，刻在一颗松果上。
  & corvin enters 1780,330 left
  pip enters 1440,320
  pip: She wrote back! What does it say? :: 她回信了！写的什么？
  corvin: 'Want to come. Forgot the way.' :: “想回家。忘了路。”
  corvin poses WEEP for=1.5
  corvin: Forgive me. A feather in the eye. :: 失礼了，有根羽毛进了眼睛。
  pip: We could hang lanterns all the way to the pine! :: 我们可以一路挂上灯笼，直到那棵松树！
  corvin: She would sleep through lanterns. But no raven, however lost, has ever flown past something shiny. :: 灯笼她是不会理的。可是渡鸦再怎么迷路，也绝不会放过亮晶晶的东西。
  corvin: I have laid down my buttons, my spoons and my chain of office. It is not enough, Warden. :: 我的纽扣、银勺和总长的金链都铺上去了。还不够，守灯人。
  task

story 5185
{storyType=_STORY_TYPE_HERO, canJump=false}
title: Return to Sender :: 退回寄件人
notice: Something is coming along the glittering trail. :: 有什么正沿着闪光的小路飞来。
scenery 201..206
  & pip enters 560,330
  corvin enters 780,350
  pip: It's been hours. Perhaps she's stopping at every spoon. :: 都好几个钟头了。也许她每把勺子都要停下来看看。
  raven enters 1500,380 left
  raven runs 1000,370
  raven: You look dreadful. Where are your buttons? :: 你的样子真糟。你的纽扣呢？
  corvin: You are wearing them. Quill, the wings were yours, but the order was mine. :: 都挂在你身上呢。小翎，翅膀是你的，可命令是我下的。
  corvin: I was wrong. And I am... extremely fond of you. :: 我错了。还有，我……非常在乎你。
  raven poses SURPRISE
  raven: Who taught you that? :: 这是谁教你的？
  corvin: I took notes. :: 我做了笔记。
  raven: Hm. I kept the stranger's scent, you know. I'd know him anywhere. :: 哼。那个陌生人的气味，我一直记着。到哪儿我都认得出来。
  corvin poses NOD
  corvin: Then we have one delivery left to make. He is owed a reply. :: 那么，我们还剩最后一件要送。该给他一个答复了。
  corvin: Warden, a hundred ravens and one old fool ask to join your service. :: 守灯人，一百只渡鸦和一个老糊涂，请求为你效力。
