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
        <translation>Looking at the screen</translation>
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
