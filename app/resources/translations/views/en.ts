<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>
