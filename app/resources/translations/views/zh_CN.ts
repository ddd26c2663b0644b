<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>AttentionRealTimeMonitor</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>注意力分析</source>
        <translation>注意力分析</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>注视屏幕</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>状态记录：</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>非常专注，请继续保持！</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>请把注意力放在任务上，继续加油。</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>请回到手头的任务上来，保持专注。</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>DistanceDetailWgt</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>距离分析</source>
        <translation>距离分析</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>非常棒，保持良好的用眼距离！</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>距屏幕一臂远</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>脖子垂直于地面</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>腰部贴紧椅背</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>状态记录</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>您与屏幕的距离非常理想！请继续保持。</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>您与屏幕的距离比较合适，请继续保持。</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>您离屏幕太近了，请往后坐一些，保持距离。</translation>
    </message>
</context>
<context>
    <name>FatigueRealTimeMonitor</name>
    <message>
        <source>FatigueRealTimeMonitor</source>
        <translation>FatigueRealTimeMonitor</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>疲劳度分析</source>
        <translation>疲劳度分析</translation>
    </message>
    <message>
        <source>张嘴打哈欠</source>
        <translation>张嘴打哈欠</translation>
    </message>
    <message>
        <source>闭眼打瞌睡</source>
        <translation>闭眼打瞌睡</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>状态记录：</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>清醒</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>精力充沛，头脑也很清醒！请继续保持。</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>您看起来有点累了，请起身活动一下。</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>您看起来很疲倦，请停下来休息一会儿。</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>您看起来精疲力竭，请停下来好好休息。</translation>
    </message>
</context>
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>注意力报告</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>在过去一周里，你的注意力水平良好。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>过去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>过去30天</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>过去%1，你的注意力水平%2。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>过去%1，你的注意力水平%2。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>过去%1，你的注意力水平%2。</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>大部分时间你都专注于工作或学习。</translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>大部分时间你都能专注于工作或学习，请继续保持。</translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>大部分时间你都无法专注于学习或工作，请提高专注力。</translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>专注时，我们能更快地完成任务，出错也更少，工作效率和质量都会提高！训练自己更加自律、保持专注。适时休息，回到任务时才能重新集中注意力。</translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>坐姿距离报告</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>在过去一周里，你的平均观看距离为45厘米。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>过去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>过去30天</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1厘米</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>过去%1，你的平均观看距离为%2。</translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>观看距离%1，请继续保持。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>非常好</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>观看距离%1，请继续保持！</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; 40cm). </source>
        <translation>你经常离屏幕%1（不到40厘米）。</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>太近</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>根据ISO 9241-306:2018(E)，最小安全观看距离为30厘米，官方推荐的观看距离为40厘米。离屏幕太近会损害视力。</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>不良坐姿：%1%
歪头：%2%
身体前倾：%3%
肩膀歪斜：%4%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>健康坐姿报告</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>在过去一周里，你的坐姿总体良好。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>过去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>过去30天</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7天</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>过去%1，你大多%2。%3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>坐得端正</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>身体前倾</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>肩膀歪斜</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>头部歪斜</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>你的坐姿总体%1，请继续保持。</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>非常好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>你的坐姿总体%1，请继续保持。</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>你的坐姿总体%1，请调整坐姿，坐直身体。</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>尽量让头部和颈部保持在一条直线上。良好的坐姿对背部和脊柱的健康至关重要。</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>PostureDetailWgt</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>坐姿分析</source>
        <translation>坐姿分析</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>非常棒，保持良好的坐姿！</source>
        <translation>非常棒，保持良好的坐姿！</translation>
    </message>
    <message>
        <source>脊柱垂直于地面</source>
        <translation>脊柱垂直于地面</translation>
    </message>
    <message>
        <source>双肩平行于地面</source>
        <translation>双肩平行于地面</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>脖子垂直于地面</translation>
    </message>
    <message>
        <source>腰背挺直</source>
        <translation>腰背挺直</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>状态记录</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>坐姿非常好！请继续保持。</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>坐姿良好，偶尔有弯腰或身体倾斜，请继续保持。</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>请调整坐姿，挺直身体。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;您的状态&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;良好，&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;请继续保持。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;保持&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;距离&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;，呵护眼睛健康&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;端正坐姿，让您&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;充满活力&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;休息一下，&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;离开电脑望望远处&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;集中注意力，&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;看着屏幕吧&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;起来活动一下，&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;让头脑清醒&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;工作学习时也要&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;照顾好自己&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RealTimeStatusWgt</name>
    <message>
        <source>RealTimeStatusWgt</source>
        <translation>RealTimeStatusWgt</translation>
    </message>
    <message>
        <source>您的状态   良好   请继续保持哦～</source>
        <translation>您的状态   良好   请继续保持哦～</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>健康距离</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>电脑使用时长</translation>
    </message>
    <message>
        <source>timeProgress</source>
        <translation>timeProgress</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>4:20</source>
        <translation>4:20</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>健康坐姿</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>疲劳程度</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>轻度</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>注意力</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>清醒</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>轻度</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中度</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>重度</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>分心</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo 正在&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;守护&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;您的健康。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;已停用&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>分钟</translation>
    </message>
</context>
</TS>
