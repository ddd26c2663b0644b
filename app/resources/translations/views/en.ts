<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>Attention analysis</translation>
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
        <translation>Status history</translation>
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
    <name>DataStatisticsWgt</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>DataStatisticsWgt</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <source>今日健康报告</source>
        <translation>Today&apos;s health report</translation>
    </message>
    <message>
        <source>今天整体状态良好。</source>
        <translation>Overall: good.</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>PC use time</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>Posture</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>For reference only, not medical advice. Always consult a doctor or another qualified professional.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>Today&apos;s Health Report</source>
        <translation>Today&apos;s health report</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>the day before yesterday</translation>
    </message>
    <message>
        <source>Yesterday&apos;s health report</source>
        <translation>Yesterday&apos;s health report</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>hr</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>distance</comment>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Very good viewing distance from the screen. </source>
        <translation>Very good viewing distance from the screen. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>distance</comment>
        <translation>Good</translation>
    </message>
    <message>
        <source>Fairly adequate viewing distance from the screen. </source>
        <translation>Fairly adequate viewing distance from the screen. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>distance</comment>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Please do not sit too close to the screen. </source>
        <translation>You sat too close to the screen. </translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>posture</comment>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>You have maintained an excellent sitting posture. </source>
        <translation>You kept an excellent sitting posture. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>posture</comment>
        <translation>Good</translation>
    </message>
    <message>
        <source>You have maintained a good sitting posture most of the time. </source>
        <translation>You kept a good sitting posture most of the time. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>posture</comment>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Your sitting posture is poor. You often sit %1. </source>
        <translation>Poor posture: you often %1. </translation>
    </message>
    <message>
        <source>lean forward</source>
        <translation>leaned forward</translation>
    </message>
    <message>
        <source>slouch your shoulders</source>
        <translation>slouched your shoulders</translation>
    </message>
    <message>
        <source>slanted</source>
        <translation>sat with your head tilted</translation>
    </message>
    <message>
        <source>You are %1 tired during %2:00-%3:00. </source>
        <translation>Your fatigue grade was %1 at %2:00-%3:00. </translation>
    </message>
    <message>
        <source>Moderate fatigue</source>
        <translation>poor</translation>
    </message>
    <message>
        <source>Excessive fatigue</source>
        <translation>exhausted</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>fatigue</comment>
        <translation>Good</translation>
    </message>
    <message>
        <source>Energetic all the time. </source>
        <translation>Energetic all the time. </translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>fatigue</comment>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Energetic most of the time. </source>
        <translation>Energetic most of the time. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>fatigue</comment>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>fatigue</comment>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>attention</comment>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Very focused and attentive. </source>
        <translation>Very focused and attentive. </translation>
    </message>
    <message>
        <source>Good</source>
        <comment>attention</comment>
        <translation>Good</translation>
    </message>
    <message>
        <source>Distracted sometimes. </source>
        <translation>Distracted sometimes. </translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>attention</comment>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Distracted frequently. </source>
        <translation>Distracted frequently. </translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>all state</comment>
        <translation>poor</translation>
    </message>
    <message>
        <source>good</source>
        <comment>all state</comment>
        <translation>good</translation>
    </message>
    <message>
        <source>excellent</source>
        <comment>all state</comment>
        <translation>excellent</translation>
    </message>
    <message>
        <source>Acceptable PC usage time</source>
        <translation>Acceptable PC use time.</translation>
    </message>
    <message>
        <source>Your computer usage time is %1 more than the recommended 8 hours. </source>
        <translation>PC use %1 over the recommended 8 h. </translation>
    </message>
    <message>
        <source>You spent %1 more than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>%1 more PC use than %2, %3 over the recommended 8 h. </translation>
    </message>
    <message>
        <source>You spent %1 less than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>%1 less PC use than %2, yet %3 over the recommended 8 h. </translation>
    </message>
    <message>
        <source>%2Overall is %1. %3</source>
        <translation>%2Overall: %1. %3</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>You are %1 tired. </source>
        <translation>Your fatigue grade was %1. </translation>
    </message>
    <message>
        <source>DayReport</source>
        <translation>Health report</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>Distance analysis</translation>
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
        <translation>An arm's length from the screen</translation>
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
        <translation>Status history</translation>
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
        <translation>Fatigue analysis</translation>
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
        <translation>Status history</translation>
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
    <name>GradeBar</name>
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
        <source>Excellent: %1% Good: %2% Poor: %4%</source>
        <translation>Excellent: %1%  Good: %2%  Poor: %4%</translation>
    </message>
</context>
<context>
    <name>HistogramWgt</name>
    <message>
        <source>Average PC Time</source>
        <translation>Average PC use</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1 h </translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 &lt;br/&gt;Duration: %2&lt;/p&gt;</source>
        <translation>%1 &lt;br/&gt;Duration: %2&lt;/p&gt;</translation>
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
        <translation>In the past week, your average viewing distance was 45 cm.</translation>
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
        <translation>%1 cm</translation>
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
        <source>You were often %1 to the screen(&lt; %2cm). </source>
        <translation>You were often %1 to the screen (under %2 cm). </translation>
    </message>
    <message>
        <source>too close</source>
        <translation>too close</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30 cm and the officially recommended viewing distance is 40 cm. Sitting too close to the screen can harm your eyesight.</translation>
    </message>
</context>
<context>
    <name>PastDayFatigueData</name>
    <message>
        <source>疲劳度报告</source>
        <translation>Fatigue report</translation>
    </message>
    <message>
        <source>在过去一周里，你的疲劳程度良好。你大部分时间都精力充沛。</source>
        <translation>In the past week, your fatigue grade was good. You were energetic most of the time.</translation>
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
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>Mild Fatigue</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Moderate Fatigue</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Severe Fatigue</source>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>Upper</comment>
        <translation>Good</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>Upper</comment>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>Upper</comment>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>Upper</comment>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>good</source>
        <comment>Lower</comment>
        <translation>good</translation>
    </message>
    <message>
        <source>fair</source>
        <comment>Lower</comment>
        <translation>fair</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>Lower</comment>
        <translation>poor</translation>
    </message>
    <message>
        <source>exhausted</source>
        <comment>Lower</comment>
        <translation>exhausted</translation>
    </message>
    <message>
        <source>You are energetic most of the time. </source>
        <translation>You are energetic most of the time. </translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>fair</comment>
        <translation>Please remember to take breaks, especially during %1. </translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind, especially during %1. </source>
        <translation>Please remember to move around and refresh your mind, especially during %1. </translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>exhausted</comment>
        <translation>Please make sure to take breaks, especially during %1. </translation>
    </message>
    <message>
        <source>In the past %1, your fatigue level was %2. %3</source>
        <translation>In the past %1, your fatigue grade was %2. %3</translation>
    </message>
    <message>
        <source>Fatigue can be caused by lack of sleep or poor quality sleep. When we are tired, our productivity decreases. Proper rest and relaxation, as well as positive lifestyle changes can help to alleviate fatigue. </source>
        <translation>Fatigue can come from too little or poor sleep. When we are tired, our productivity drops. Rest, relaxation and a healthier lifestyle can help to ease it. </translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>fair</comment>
        <translation>Please remember to take breaks. </translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind. </source>
        <translation>Please remember to move around and refresh your mind. </translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>exhausted</comment>
        <translation>Please make sure to take breaks. </translation>
    </message>
    <message>
        <source>%1:00-%2:00</source>
        <comment>hour range</comment>
        <translation>%1:00-%2:00</translation>
    </message>
</context>
<context>
    <name>PastDayFatiguebar</name>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>PastDayGradeBar</name>
    <message>
        <source>Poor sitting posture:%1%
sit askew:%2%
Body tilted:%3%
slouch your shoulders:%4%</source>
        <translation>Poor posture: %1%
Head tilted: %2%
Leaning forward: %3%
Shoulders slouched: %4%</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
</context>
<context>
    <name>PastDayPostureWgt</name>
    <message>
        <source>健康坐姿报告</source>
        <translation>Posture report</translation>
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
        <translation>excellent</translation>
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
    <name>PastDaysWgt</name>
    <message>
        <source>PastDaysWgt</source>
        <translation>Average PC use</translation>
    </message>
    <message>
        <source>平均使用电脑时长</source>
        <translation>Average PC use</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>30 days</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>Posture analysis</translation>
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
        <translation>Status history</translation>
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
        <translation>Please adjust your posture and sit up straight.</translation>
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
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</translation>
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
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; look at me now&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; clear your head&lt;/font&gt;</translation>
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
        <translation>Live status</translation>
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
        <translation>PC use time</translation>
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
        <translation>Fair</translation>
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
        <translation>Good</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>Exhausted</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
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
<context>
    <name>NoPeopleWgt</name>
    <message>
        <source>NoPeopleWgt</source>
        <translation>No one detected</translation>
    </message>
    <message>
        <source>屏幕前未识别到人，请检查摄像头状态</source>
        <translation>No one detected in front of the screen. Please check the camera.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>进入实时引导</source>
        <translation>Positioning guide</translation>
    </message>
</context>
<context>
    <name>RealTimeGuide</name>
    <message>
        <source>RealTimeGuide</source>
        <translation>Positioning guide</translation>
    </message>
    <message>
        <source>实时引导</source>
        <translation>Positioning guide</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>Please check</translation>
    </message>
    <message>
        <source>摄像头未被禁用</source>
        <translation>Camera enabled</translation>
    </message>
    <message>
        <source>摄像头未被遮挡</source>
        <translation>Lens not covered</translation>
    </message>
    <message>
        <source>环境光线充足</source>
        <translation>Enough light</translation>
    </message>
    <message>
        <source>我已确认</source>
        <translation>I&apos;ve checked</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust the screen and place it across from you.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust the screen so that it faces you.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the left to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Move to the left to bring your face to the center.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>No face detected</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the right to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Move to the right to bring your face to the center.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Face detected.Curava is now enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Face detected. Torvex Senzo is now enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust your position to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust your position to bring your face to the center.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
