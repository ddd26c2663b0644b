<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>注意力分析</translation>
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
        <translation>状态记录</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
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
        <translation>数据统计</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <source>今日健康报告</source>
        <translation>今日健康报告</translation>
    </message>
    <message>
        <source>今天整体状态良好。</source>
        <translation>今天整体状态良好。</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>电脑使用时长</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>健康距离</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>健康坐姿</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>疲劳程度</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>注意力</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today&apos;s Health Report</source>
        <translation>今日健康报告</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>前天</translation>
    </message>
    <message>
        <source>Yesterday&apos;s health report</source>
        <translation>昨日健康报告</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>distance</comment>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Very good viewing distance from the screen. </source>
        <translation>与屏幕的观看距离非常合适。</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>distance</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fairly adequate viewing distance from the screen. </source>
        <translation>与屏幕的观看距离比较合适。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>distance</comment>
        <translation>较差</translation>
    </message>
    <message>
        <source>Please do not sit too close to the screen. </source>
        <translation>请不要离屏幕太近。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>posture</comment>
        <translation>优秀</translation>
    </message>
    <message>
        <source>You have maintained an excellent sitting posture. </source>
        <translation>坐姿一直保持优秀。</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>posture</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>You have maintained a good sitting posture most of the time. </source>
        <translation>您大部分时间都保持着良好的坐姿。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>posture</comment>
        <translation>较差</translation>
    </message>
    <message>
        <source>Your sitting posture is poor. You often sit %1. </source>
        <translation>您的坐姿较差，经常%1。</translation>
    </message>
    <message>
        <source>lean forward</source>
        <translation>身体前倾</translation>
    </message>
    <message>
        <source>slouch your shoulders</source>
        <translation>肩膀歪斜</translation>
    </message>
    <message>
        <source>slanted</source>
        <translation>头部歪斜</translation>
    </message>
    <message>
        <source>You are %1 tired during %2:00-%3:00. </source>
        <translation>您在%2:00-%3:00期间%1。</translation>
    </message>
    <message>
        <source>Moderate fatigue</source>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>Excessive fatigue</source>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>fatigue</comment>
        <translation>清醒</translation>
    </message>
    <message>
        <source>Energetic all the time. </source>
        <translation>一直精力充沛。</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>fatigue</comment>
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>Energetic most of the time. </source>
        <translation>大部分时间精力充沛。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>fatigue</comment>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>fatigue</comment>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>attention</comment>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Very focused and attentive. </source>
        <translation>非常专注。</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>attention</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Distracted sometimes. </source>
        <translation>偶尔分心。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>attention</comment>
        <translation>较差</translation>
    </message>
    <message>
        <source>Distracted frequently. </source>
        <translation>经常分心。</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>all state</comment>
        <translation>较差</translation>
    </message>
    <message>
        <source>good</source>
        <comment>all state</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>excellent</source>
        <comment>all state</comment>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Acceptable PC usage time</source>
        <translation>电脑使用时长合理。</translation>
    </message>
    <message>
        <source>Your computer usage time is %1 more than the recommended 8 hours. </source>
        <translation>电脑使用时长比建议的8小时多%1。</translation>
    </message>
    <message>
        <source>You spent %1 more than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>电脑使用时长比%2多%1，比建议的8小时多%3。</translation>
    </message>
    <message>
        <source>You spent %1 less than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>电脑使用时长比%2少%1，但仍比建议的8小时多%3。</translation>
    </message>
    <message>
        <source>%2Overall is %1. %3</source>
        <translation>%2整体状态%1。%3</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>You are %1 tired. </source>
        <translation>您出现了%1。</translation>
    </message>
    <message>
        <source>DayReport</source>
        <translation>健康报告</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>距离分析</translation>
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
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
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
        <translation>您离屏幕太近了，
请往后坐一些，保持距离。</translation>
    </message>
</context>
<context>
    <name>FatigueRealTimeMonitor</name>
    <message>
        <source>FatigueRealTimeMonitor</source>
        <translation>疲劳度分析</translation>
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
        <translation>状态记录</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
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
        <translation>您看起来有点累了，
请起身活动一下。</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>您看起来很疲倦，
请停下来休息一会儿。</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>您看起来精疲力竭，
请停下来好好休息。</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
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
        <source>Excellent: %1% Good: %2% Poor: %4%</source>
        <translation>优秀：%1% 良好：%2% 较差：%4%</translation>
    </message>
</context>
<context>
    <name>HistogramWgt</name>
    <message>
        <source>Average PC Time</source>
        <translation>平均使用电脑时长</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>%1 &lt;br/&gt;Duration: %2&lt;/p&gt;</source>
        <translation>%1 &lt;br/&gt;时长：%2&lt;/p&gt;</translation>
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
        <translation>在过去一周里，您的注意力水平良好。</translation>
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
        <translation>过去%1，您的注意力水平%2。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>过去%1，您的注意力水平%2。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>过去%1，您的注意力水平%2。</translation>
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
        <translation>大部分时间您都专注于工作或学习。</translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>大部分时间您都能专注于工作或学习，请继续保持。</translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>大部分时间您都无法专注于学习或工作，请提高专注力。</translation>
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
        <translation>在过去一周里，您的平均观看距离为45厘米。</translation>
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
        <translation>过去%1，您的平均观看距离为%2。</translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>观看距离%1，请继续保持。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>优秀</translation>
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
        <source>You were often %1 to the screen(&lt; %2cm). </source>
        <translation>您经常离屏幕%1（不到%2厘米）。</translation>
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
    <name>PastDayFatigueData</name>
    <message>
        <source>疲劳度报告</source>
        <translation>疲劳度报告</translation>
    </message>
    <message>
        <source>在过去一周里，你的疲劳程度良好。你大部分时间都精力充沛。</source>
        <translation>在过去一周里，您的疲劳程度良好。您大部分时间都精力充沛。</translation>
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
        <translation>清醒</translation>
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
        <source>Good</source>
        <translation>清醒</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>Mild Fatigue</source>
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>Moderate Fatigue</source>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>Severe Fatigue</source>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>Upper</comment>
        <translation>清醒</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>Upper</comment>
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>Upper</comment>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>Upper</comment>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>good</source>
        <comment>Lower</comment>
        <translation>清醒</translation>
    </message>
    <message>
        <source>fair</source>
        <comment>Lower</comment>
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>Lower</comment>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>exhausted</source>
        <comment>Lower</comment>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>You are energetic most of the time. </source>
        <translation>您大部分时间都精力充沛。</translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>fair</comment>
        <translation>请记得适时休息，尤其是在%1。</translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind, especially during %1. </source>
        <translation>请记得起身活动、放松大脑，尤其是在%1。</translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>exhausted</comment>
        <translation>请务必注意休息，尤其是在%1。</translation>
    </message>
    <message>
        <source>In the past %1, your fatigue level was %2. %3</source>
        <translation>过去%1，您的疲劳状态为%2。%3</translation>
    </message>
    <message>
        <source>Fatigue can be caused by lack of sleep or poor quality sleep. When we are tired, our productivity decreases. Proper rest and relaxation, as well as positive lifestyle changes can help to alleviate fatigue. </source>
        <translation>疲劳可能由睡眠不足或睡眠质量差引起。人在疲劳时工作效率会下降。适当的休息和放松，以及积极的生活方式改变，都有助于缓解疲劳。</translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>fair</comment>
        <translation>请记得适时休息，劳逸结合。</translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind. </source>
        <translation>请记得起身活动、放松大脑。</translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>exhausted</comment>
        <translation>请务必注意休息，不要过度劳累。</translation>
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
        <translation>%1：%2%</translation>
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
    <message>
        <source>%1: %2%</source>
        <translation>%1：%2%</translation>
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
        <translation>在过去一周里，您的坐姿总体良好。</translation>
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
        <translation>过去%1，您大多%2。%3</translation>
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
        <translation>您的坐姿总体%1，请继续保持。</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>您的坐姿总体%1，请继续保持。</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>您的坐姿总体%1，请调整坐姿，坐直身体。</translation>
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
    <name>PastDaysWgt</name>
    <message>
        <source>PastDaysWgt</source>
        <translation>平均使用电脑时长</translation>
    </message>
    <message>
        <source>平均使用电脑时长</source>
        <translation>平均使用电脑时长</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>过去7天</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>过去30天</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>坐姿分析</translation>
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
        <translation>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格的专业人士</translation>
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
        <translation>坐姿良好，
偶尔有弯腰或身体倾斜，
请继续保持。</translation>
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
        <translation>实时状态</translation>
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
        <translation>轻度疲劳</translation>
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
        <translation>轻度疲劳</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中度疲劳</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>重度疲劳</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>优秀</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo 正在&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;守护&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;您的健康。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;已停用&lt;/font&gt;</translation>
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
<context>
    <name>NoPeopleWgt</name>
    <message>
        <source>NoPeopleWgt</source>
        <translation>未识别到人</translation>
    </message>
    <message>
        <source>屏幕前未识别到人，请检查摄像头状态</source>
        <translation>屏幕前未识别到人，
请检查摄像头状态</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>进入实时引导</source>
        <translation>进入实时引导</translation>
    </message>
</context>
<context>
    <name>RealTimeGuide</name>
    <message>
        <source>RealTimeGuide</source>
        <translation>实时引导</translation>
    </message>
    <message>
        <source>实时引导</source>
        <translation>实时引导</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>请确认</translation>
    </message>
    <message>
        <source>摄像头未被禁用</source>
        <translation>摄像头未被禁用</translation>
    </message>
    <message>
        <source>摄像头未被遮挡</source>
        <translation>镜头未被遮挡</translation>
    </message>
    <message>
        <source>环境光线充足</source>
        <translation>环境光线充足</translation>
    </message>
    <message>
        <source>我已确认</source>
        <translation>我已确认</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust the screen and place it across from you.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;请调整屏幕，&lt;br/&gt;使其正对着您。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>已调整</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the left to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;请向左移动，&lt;br/&gt;让脸部位于圆圈中央。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>未检测到人脸</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the right to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;请向右移动，&lt;br/&gt;让脸部位于圆圈中央。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Face detected.Curava is now enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;已检测到人脸，&lt;br/&gt;Torvex Senzo&lt;br/&gt;已开启。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust your position to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;请调整位置，&lt;br/&gt;让脸部位于圆圈中央。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
