<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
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
        <translation>過去%1の集中力は%2でした。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>good</comment>
        <translation>過去%1の集中力は%2でした。</translation>
    </message>
    <message>
        <source>In the past %1, your attention level was %2. </source>
        <comment>poor</comment>
        <translation>過去%1の集中力は%2でした。</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>とても高い水準</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>低め</translation>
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
        <translation>視聴距離レポート</translation>
    </message>
    <message>
        <source>在过去一周里，你的平均观看距离为45cm。</source>
        <translation>過去1週間の平均視聴距離は45cmでした。</translation>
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
        <translation>過去%1の平均視聴距離は%2でした。</translation>
    </message>
    <message>
        <source>%1 viewing distance. Keep it up. </source>
        <comment>No Keep it up</comment>
        <translation>視聴距離は%1です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <comment>very good</comment>
        <translation>とても良好</translation>
    </message>
    <message>
        <source>%1 viewing distance, please keep it up! </source>
        <comment>No Keep it up</comment>
        <translation>視聴距離は%1です。この調子を続けてください！</translation>
    </message>
    <message>
        <source>Good</source>
        <comment>promptStr</comment>
        <translation>良好</translation>
    </message>
    <message>
        <source>You were often %1 to the screen(&lt; 40cm). </source>
        <translation>画面に%1ことがよくありました（40cm未満）。</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>近づきすぎる</translation>
    </message>
    <message>
        <source>Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the screen can harm your eyesight.</source>
        <translation>ISO 9241-306:2018(E)によると、安全な視聴距離は最低30cm、公式の推奨視聴距離は40cmです。画面に近づきすぎると視力を損なうおそれがあります。</translation>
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
        <translation>姿勢はおおむね%1です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>とても良好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Keep it up. </source>
        <comment>good</comment>
        <translation>姿勢はおおむね%1です。この調子を続けましょう。</translation>
    </message>
    <message>
        <source>good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Your sitting posture is generally %1. Please adjust your posture and sit up straight. </source>
        <translation>姿勢はおおむね%1。姿勢を直して、背筋を伸ばして座りましょう。</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>よくありません</translation>
    </message>
    <message>
        <source>Try to maintain your head and neck in a straight line. A good sitting position is essential to promote a healthy back and spine.</source>
        <translation>頭と首を一直線に保つようにしましょう。良い姿勢は、健康な背中と背骨に欠かせません。</translation>
    </message>
</context>
</TS>
