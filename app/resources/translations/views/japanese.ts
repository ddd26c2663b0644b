<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>AttentionRealTimeMonitor</name>
    <message>
        <source>AttentionRealTimeMonitor</source>
        <translation>集中力の分析</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>注意力分析</source>
        <translation>集中力の分析</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>画面を見る</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>状態の記録</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>よく集中できています！
この調子で。</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>作業への集中を
保ちましょう。
この調子で！</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>目の前の作業に
集中しましょう。</translation>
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
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <source>今日健康报告</source>
        <translation>今日の健康レポート</translation>
    </message>
    <message>
        <source>今天整体状态良好。</source>
        <translation>今日の総合評価は良好です。</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>PC使用時間</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>画面との距離</translation>
    </message>
    <message>
        <source>健康坐姿</source>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>疲労度</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>集中力</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today&apos;s Health Report</source>
        <translation>今日の健康レポート</translation>
    </message>
    <message>
        <source>the day before yesterday</source>
        <translation>一昨日</translation>
    </message>
    <message>
        <source>Yesterday&apos;s health report</source>
        <translation>昨日の健康レポート</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>distance</comment>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Very good viewing distance from the screen. </source>
        <translation>画面との距離はとても適切でした。</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>distance</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fairly adequate viewing distance from the screen. </source>
        <translation>画面との距離はおおむね適切でした。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>distance</comment>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Please do not sit too close to the screen. </source>
        <translation>画面に近づきすぎていました。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>posture</comment>
        <translation>優秀</translation>
    </message>
    <message>
        <source>You have maintained an excellent sitting posture. </source>
        <translation>とても良い姿勢を保てていました。</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>posture</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>You have maintained a good sitting posture most of the time. </source>
        <translation>ほとんどの時間、良い姿勢を保てていました。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>posture</comment>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Your sitting posture is poor. You often sit %1. </source>
        <translation>姿勢が悪く、よく%1座っていました。</translation>
    </message>
    <message>
        <source>lean forward</source>
        <translation>前かがみで</translation>
    </message>
    <message>
        <source>slouch your shoulders</source>
        <translation>肩を傾けて</translation>
    </message>
    <message>
        <source>slanted</source>
        <translation>頭を傾けて</translation>
    </message>
    <message>
        <source>You are %1 tired during %2:00-%3:00. </source>
        <translation>%2:00-%3:00の疲労度は「%1」でした。</translation>
    </message>
    <message>
        <source>Moderate fatigue</source>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>Excessive fatigue</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>fatigue</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Energetic all the time. </source>
        <translation>終日元気でした。</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>fatigue</comment>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>Energetic most of the time. </source>
        <translation>ほぼ一日中元気でした。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>fatigue</comment>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>fatigue</comment>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>attention</comment>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Very focused and attentive. </source>
        <translation>とても集中できていました。</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>attention</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Distracted sometimes. </source>
        <translation>ときどき気が散りました。</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>attention</comment>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Distracted frequently. </source>
        <translation>よく気が散りました。</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>all state</comment>
        <translation>要改善</translation>
    </message>
    <message>
        <source>good</source>
        <comment>all state</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>excellent</source>
        <comment>all state</comment>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Acceptable PC usage time</source>
        <translation>PC使用時間は適切でした。</translation>
    </message>
    <message>
        <source>Your computer usage time is %1 more than the recommended 8 hours. </source>
        <translation>PCの使用時間が推奨の8時間を%1超えました。</translation>
    </message>
    <message>
        <source>You spent %1 more than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>PCの使用時間が%2より%1長く、推奨の8時間を%3超えました。</translation>
    </message>
    <message>
        <source>You spent %1 less than %2.Your computer usage time is %3 more than the recommended 8 hours. </source>
        <translation>PCの使用時間は%2より%1短いものの、推奨の8時間を%3超えました。</translation>
    </message>
    <message>
        <source>%2Overall is %1. %3</source>
        <translation>%2の総合評価は%1です。%3</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>You are %1 tired. </source>
        <translation>疲労度は「%1」でした。</translation>
    </message>
    <message>
        <source>DayReport</source>
        <translation>健康レポート</translation>
    </message>
</context>
<context>
    <name>DistanceDetailWgt</name>
    <message>
        <source>DistanceDetailWgt</source>
        <translation>距離の分析</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>距离分析</source>
        <translation>距離の分析</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>すばらしい！画面との適切な距離を保ちましょう！</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>画面から
腕の長さほど離れる</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>首をまっすぐに</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>深く腰かける</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>状態の記録</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>画面との距離はばっちり！
この調子で。</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>画面との距離は適切です。
この調子で。</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>画面に近すぎます。
もう少し離れましょう。</translation>
    </message>
</context>
<context>
    <name>FatigueRealTimeMonitor</name>
    <message>
        <source>FatigueRealTimeMonitor</source>
        <translation>疲労度の分析</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>疲劳度分析</source>
        <translation>疲労度の分析</translation>
    </message>
    <message>
        <source>张嘴打哈欠</source>
        <translation>あくび</translation>
    </message>
    <message>
        <source>闭眼打瞌睡</source>
        <translation>居眠り</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>状態の記録</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>元気いっぱいで
頭もすっきり！
この調子で。</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>少し疲れているようです。
立ち上がって
体を動かしましょう。</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>疲れているようです。
休憩を取りましょう。</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>疲れ切っているようです。
手を止めて
しっかり休憩しましょう。</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Excellent: %1% Good: %2% Poor: %4%</source>
        <translation>優秀：%1% 良好：%2% 要改善：%4%</translation>
    </message>
</context>
<context>
    <name>HistogramWgt</name>
    <message>
        <source>Average PC Time</source>
        <translation>PCの平均使用時間</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1 &lt;br/&gt;Duration: %2&lt;/p&gt;</source>
        <translation>%1 &lt;br/&gt;使用時間：%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PastDayAttentionWgt</name>
    <message>
        <source>注意力报告</source>
        <translation>集中力レポート</translation>
    </message>
    <message>
        <source>在过去一周里，你的注意力水平良好。</source>
        <translation>過去1週間の集中力は良好でした。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30日間</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30日間</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>excellent</comment>
        <translation>過去%1の集中力は「%2」でした。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>過去%1の集中力は「%2」でした。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>過去%1の集中力は「%2」でした。</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>You were focused on your work or studies most of the time. </source>
        <translation>ほとんどの時間、仕事や勉強に集中できていました。</translation>
    </message>
    <message>
        <source>You could stay focused on your work or studies most of the time. Keep it up. </source>
        <translation>ほとんどの時間、仕事や勉強に集中を保てていました。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>You were unable to concentrate on your study or work most of the time. Please improve your concentration. </source>
        <translation>ほとんどの時間、勉強や仕事に集中できていませんでした。集中力を高めましょう。</translation>
    </message>
    <message>
        <source>When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give us the concentration we need when we return to our task. </source>
        <translation>集中すると、作業を速く、ミスも少なく終えられ、生産性と仕事の質が高まります。自分を律して集中を保ちましょう。休憩を取ると、作業に戻ったときに集中力が戻ります。</translation>
    </message>
</context>
<context>
    <name>PastDayDistanceWgt</name>
    <message>
        <source>坐姿距离报告</source>
        <translation>画面との距離レポート</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>過去1週間の画面との平均距離は45cmでした。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30日間</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30日間</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1cm</translation>
    </message>
    <message>
        <source>In the past %1, your average viewing distance was %2. </source>
        <translation>過去%1の画&#x2060;面との平均距&#x2060;離は%2でした。</translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>画面との距離は「%1」です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>優秀</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>画面との距離は「%1」です。この調子で！</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; %2cm). </source>
        <translation>画&#x2060;面に%1ことがよくありました（%2cm&#x2060;未&#x2060;満）。</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>近づきすぎる</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>ISO 9241-306:2018(E)によると、画&#x2060;面との安全な距&#x2060;離は最低30cm、公式の推奨距&#x2060;離は40cmです。近&#x2060;す&#x2060;ぎ&#x2060;る&#x2060;と視力を損なうおそれがあります。</translation>
    </message>
</context>
<context>
    <name>PastDayFatigueData</name>
    <message>
        <source>疲劳度报告</source>
        <translation>疲労度レポート</translation>
    </message>
    <message>
        <source>在过去一周里，你的疲劳程度良好。你大部分时间都精力充沛。</source>
        <translation>過去1週間の疲労度は良好でした。ほとんどの時間、元気に過ごせています。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30日間</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30日間</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>Mild Fatigue</source>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>Moderate Fatigue</source>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>Severe Fatigue</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>Upper</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>Fair</source>
        <comment>Upper</comment>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>Poor</source>
        <comment>Upper</comment>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <comment>Upper</comment>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>good</source>
        <comment>Lower</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>fair</source>
        <comment>Lower</comment>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>poor</source>
        <comment>Lower</comment>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>exhausted</source>
        <comment>Lower</comment>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>You are energetic most of the time. </source>
        <translation>ほとんどの時間、元気に過ごせています。</translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>fair</comment>
        <translation>特に%1は、忘れずに休憩を取りましょう。</translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind, especially during %1. </source>
        <translation>特に%1は、体を動かして気分をリフレッシュしましょう。</translation>
    </message>
    <message>
        <source>Please remember to take breaks, especially during %1. </source>
        <comment>exhausted</comment>
        <translation>特に%1は、必ず休憩を取りましょう。</translation>
    </message>
    <message>
        <source>In the past %1, your fatigue level was %2. %3</source>
        <translation>過去%1の疲労度は「%2」でした。%3</translation>
    </message>
    <message>
        <source>Fatigue can be caused by lack of sleep or poor quality sleep. When we are tired, our productivity decreases. Proper rest and relaxation, as well as positive lifestyle changes can help to alleviate fatigue. </source>
        <translation>疲労は睡眠不足や睡眠の質の低下によって起こることがあります。疲れていると生産性が下がります。適度な休息とリラックス、生活習慣の改善が疲労の緩和に役立ちます。</translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>fair</comment>
        <translation>忘れずに休憩を取りましょう。</translation>
    </message>
    <message>
        <source>Please remember to move around and refresh your mind. </source>
        <translation>体を動かして気分をリフレッシュしましょう。</translation>
    </message>
    <message>
        <source>Please remember to take breaks. </source>
        <comment>exhausted</comment>
        <translation>必ず休憩を取りましょう。</translation>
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
        <translation>よくない姿勢：%1%
頭の傾き：%2%
前かがみ：%3%
肩の傾き：%4%</translation>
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
        <translation>姿勢レポート</translation>
    </message>
    <message>
        <source>在过去一周里，你的坐姿总体良好。</source>
        <translation>過去1週間の姿勢はおおむね良好でした。</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30日間</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>week</source>
        <translation>7日間</translation>
    </message>
    <message>
        <source>month</source>
        <translation>30日間</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データがありません</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>In the past %1, you had sat up %2. %3</source>
        <translation>過去%1は、主に%2座っていました。%3</translation>
    </message>
    <message>
        <source>straight</source>
        <translation>背筋を伸ばして</translation>
    </message>
    <message>
        <source>with your body slanted</source>
        <translation>前かがみで</translation>
    </message>
    <message>
        <source>with your shoulders slouched</source>
        <translation>肩を傾けて</translation>
    </message>
    <message>
        <source>with your head tilted</source>
        <translation>頭を傾けて</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1, Keep it up. </source>
        <comment>excellent</comment>
        <translation>姿勢はおおむね「%1」です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>姿勢はおおむね「%1」です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>姿勢はおおむね「%1」です。姿勢を直して、背筋を伸ばして座りましょう。</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>頭と首を一直線に保つようにしましょう。良い姿勢は、健康な背中と背骨に欠かせません。</translation>
    </message>
</context>
<context>
    <name>PastDaysWgt</name>
    <message>
        <source>PastDaysWgt</source>
        <translation>PCの平均使用時間</translation>
    </message>
    <message>
        <source>平均使用电脑时长</source>
        <translation>PCの平均使用時間</translation>
    </message>
    <message>
        <source>过去7天</source>
        <translation>過去7日間</translation>
    </message>
    <message>
        <source> 过去30天</source>
        <translation>過去30日間</translation>
    </message>
</context>
<context>
    <name>PostureDetailWgt</name>
    <message>
        <source>PostureDetailWgt</source>
        <translation>姿勢の分析</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;最小化&lt;/span&gt;</translation>
    </message>
    <message>
        <source>坐姿分析</source>
        <translation>姿勢の分析</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>非常棒，保持良好的坐姿！</source>
        <translation>すばらしい！良い姿勢を保ちましょう！</translation>
    </message>
    <message>
        <source>脊柱垂直于地面</source>
        <translation>背骨を
まっすぐに</translation>
    </message>
    <message>
        <source>双肩平行于地面</source>
        <translation>両肩を水平に</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>首をまっすぐに</translation>
    </message>
    <message>
        <source>腰背挺直</source>
        <translation>背筋を伸ばす</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>状態の記録</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>参考情報であり、医療上の助言ではありません。必ず医師などの専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>姿勢はばっちりです！
この調子で。</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>姿勢は良好ですが、
ときどき猫背や傾きが
あります。</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>姿勢を直して、
背筋を伸ばしましょう。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;状態は&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;良好です。&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;この調子で！&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Keep &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Distance&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; for healthy eyes&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;距離&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;を保って目を守りましょう&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Proper posture keeps you &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;positive&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;正しい姿勢で&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;前向きに&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Close&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; your PC and look outside&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;PCを閉じて、&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;外を眺めましょう&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;集中しましょう。&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;画面を見てください&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;立って体を動かし、&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;頭&#x2060;を&#x2060;す&#x2060;っ&#x2060;き&#x2060;り&#x2060;さ&#x2060;せ&#x2060;ま&#x2060;し&#x2060;ょ&#x2060;う&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Take care of yourself&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; during work and study&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;仕事や勉強の合間も&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;体をいたわりましょう&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>RealTimeStatusWgt</name>
    <message>
        <source>RealTimeStatusWgt</source>
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>您的状态   良好   请继续保持哦～</source>
        <translation>状態は良好です。この調子で！</translation>
    </message>
    <message>
        <source>健康距离</source>
        <translation>画面との距離</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>电脑使用时长</source>
        <translation>PC使用時間</translation>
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
        <translation>姿勢</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>疲労度</translation>
    </message>
    <message>
        <source>轻度</source>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>集中力</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>Severe</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>要改善</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo が&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;健康&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;を見守っています。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;は停止中です&lt;/font&gt;</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <comment>short</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>min</source>
        <comment>long</comment>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>NoPeopleWgt</name>
    <message>
        <source>NoPeopleWgt</source>
        <translation>人が検出されません</translation>
    </message>
    <message>
        <source>屏幕前未识别到人，请检查摄像头状态</source>
        <translation>画面の前に人が検出されません。
カメラの状態を確認してください。</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>进入实时引导</source>
        <translation>リアルタイムガイドへ</translation>
    </message>
</context>
<context>
    <name>RealTimeGuide</name>
    <message>
        <source>RealTimeGuide</source>
        <translation>リアルタイムガイド</translation>
    </message>
    <message>
        <source>实时引导</source>
        <translation>リアルタイムガイド</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>確認してください</translation>
    </message>
    <message>
        <source>摄像头未被禁用</source>
        <translation>カメラが有効</translation>
    </message>
    <message>
        <source>摄像头未被遮挡</source>
        <translation>レンズが隠れていない</translation>
    </message>
    <message>
        <source>环境光线充足</source>
        <translation>十分な明るさ</translation>
    </message>
    <message>
        <source>我已确认</source>
        <translation>確認しました</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust the screen and place it across from you.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;画面を調整して、&lt;br/&gt;正面に向けて&lt;br/&gt;ください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>調整しました</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the left to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;左に移動して、&lt;br/&gt;顔を円の中央に&lt;br/&gt;合わせてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>顔が検出されません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Please move to the right to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;右に移動して、&lt;br/&gt;顔を円の中央に&lt;br/&gt;合わせてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;Face detected.Curava is now enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style = &apos;line-height:37px&apos;&gt;顔を検出しました。&lt;br/&gt;Torvex Senzo が&lt;br/&gt;有効になりました。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;Adjust your position to place your face in the center of the circle.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&apos;line-height:37px&apos;&gt;位置を調整して、&lt;br/&gt;顔を円の中央に&lt;br/&gt;合わせてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
