<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>AttentionRealTimeMonitor</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Minimize&lt;/span&gt;</translation>
    </message>
    <message>
        <source>注意力分析</source>
        <translation>Attention analysis</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>Eyes on the screen</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>Status record:</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>Very focused on your task! Keep it up.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>Keep your focus on your task. Keep it up.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>Please concentrate on your task and stay focused.</translation>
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
        <translation>&lt;span style="font-size:14px;"&gt;Minimize&lt;/span&gt;</translation>
    </message>
    <message>
        <source>距离分析</source>
        <translation>Distance analysis</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>Great! Keep a healthy viewing distance!</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>An arm's length away</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>Neck upright</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>Back against the chair</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>Status record</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>Great viewing distance! Keep it up.</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>Adequate viewing distance. Keep it up.</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>You are too close. Please move farther from the screen.</translation>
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
        <translation>&lt;span style="font-size:14px;"&gt;Minimize&lt;/span&gt;</translation>
    </message>
    <message>
        <source>疲劳度分析</source>
        <translation>Fatigue analysis</translation>
    </message>
    <message>
        <source>张嘴打哈欠</source>
        <translation>Yawning</translation>
    </message>
    <message>
        <source>闭眼打瞌睡</source>
        <translation>Dozing off</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>Status record:</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>Energetic and alert! Keep it up.</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>You look a little tired. Please get up and move around.</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>You look weary. Please take a break.</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>You look exhausted. Please take a break and rest.</translation>
    </message>
</context>
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>Attention report</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>In the past week, your attention level was good.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>month</source>
        <translation>month</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>In the past %1, your attention level was %2. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>In the past %1, your attention level was %2. </translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>In the past %1, your attention level was %2. </translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>excellent</translation>
    </message>
    <message>
        <source>good</source>
        <translation>good</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>You were focused on your work or studies most of the time. </translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>You stayed focused on your work or studies most of the time. Keep it up. </translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>You found it hard to concentrate on your work or studies most of the time. Try to improve your focus. </translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>Focus lets us work more quickly and with fewer mistakes, and our productivity and quality rise. Stay disciplined and focused, and take breaks to recharge. </translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>Viewing distance report</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>In the past week, your average viewing distance was 45cm.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>month</source>
        <translation>month</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1cm</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>In the past %1, your average viewing distance was %2. </translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>%1 viewing distance. Keep it up. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>%1 viewing distance, please keep it up! </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>Good</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; 40cm). </source>
        <translation>You were often %1 to the screen (under 40cm). </translation>
    </message>
    <message>
        <source>too close</source>
        <translation>too close</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and the officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>Poor sitting posture: %1%
Head tilted: %2%
Leaning forward: %3%
Shoulders slouched: %4%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>Sitting posture report</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>In the past week, your sitting posture was good overall.</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>month</source>
        <translation>month</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>In the past %1, you mostly sat %2. %3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>up straight</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>leaning forward</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>with your shoulders slouched</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>with your head tilted</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>Your sitting posture is generally %1. Keep it up. </translation>
    </message>
    <message>
        <source>very good</source>
        <translation>very good</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>Your sitting posture is generally %1. Keep it up. </translation>
    </message>
    <message>
        <source>good</source>
        <translation>good</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </translation>
    </message>
    <message>
        <source>poor</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>Try to keep your head and neck in a straight line. A good sitting position is essential for a healthy back and spine.</translation>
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
        <translation>&lt;span style="font-size:14px;"&gt;Minimize&lt;/span&gt;</translation>
    </message>
    <message>
        <source>坐姿分析</source>
        <translation>Posture analysis</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>非常棒，保持良好的坐姿！</source>
        <translation>Great! Keep a good sitting posture!</translation>
    </message>
    <message>
        <source>脊柱垂直于地面</source>
        <translation>Spine upright</translation>
    </message>
    <message>
        <source>双肩平行于地面</source>
        <translation>Shoulders level</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>Neck upright</translation>
    </message>
    <message>
        <source>腰背挺直</source>
        <translation>Back straight</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>Status record</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>Great sitting posture! Keep it up.</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>Good posture with occasional body slouching or slanting. Keep it up.</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>Please adjust your posture and stand up straight.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</translation>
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
        <translation>Your status is good. Keep it up!</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>Computer usage time</translation>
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
        <translation>Posture</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>Mild</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>Sober</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Mild</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Severe</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Well</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>hr</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>min</translation>
    </message>
</context>
</TS>
