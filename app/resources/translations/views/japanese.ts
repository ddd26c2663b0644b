<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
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
        <translation>集中力の分析</translation>
    </message>
    <message>
        <source>注视屏幕</source>
        <translation>画面を見る</translation>
    </message>
    <message>
        <source>状态记录：</source>
        <translation>状態の記録：</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上の情報は参考用であり、医学的な助言ではありません。必ず医師または資格のある専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>Very focused on your task! Keep it up.</source>
        <translation>とても集中できています！この調子で。</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Keep your focus on your task. Keep it up.</source>
        <translation>作業への集中を保とう。この調子で！</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>不良</translation>
    </message>
    <message>
        <source>Please concentrate on your task and stay focused.</source>
        <translation>目の前の作業に集中しましょう。</translation>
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
        <translation>距離の分析</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>優秀</translation>
    </message>
    <message>
        <source>非常棒，保持良好的用眼距离！</source>
        <translation>すばらしい！適切な視聴距離を保ちましょう！</translation>
    </message>
    <message>
        <source>距屏幕一臂远</source>
        <translation>画面から腕一本分離す</translation>
    </message>
    <message>
        <source>脖子垂直于地面</source>
        <translation>首をまっすぐに</translation>
    </message>
    <message>
        <source>腰部贴紧椅背</source>
        <translation>腰を背もたれに付ける</translation>
    </message>
    <message>
        <source>状态记录</source>
        <translation>状態の記録</translation>
    </message>
    <message>
        <source>以上信息仅供参考，并非医疗建议，请始终咨询医生或其他合格专业人士</source>
        <translation>以上の情報は参考用であり、医学的な助言ではありません。必ず医師または資格のある専門家にご相談ください。</translation>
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
        <translation>近すぎ</translation>
    </message>
    <message>
        <source>Great viewing distance! Keep it up.</source>
        <translation>視聴距離はばっちりです！この調子で。</translation>
    </message>
    <message>
        <source>Adequate viewing distance. Keep it up.</source>
        <translation>視聴距離は適切です。この調子で。</translation>
    </message>
    <message>
        <source>You are too close. Please move farther from the screen.</source>
        <translation>画面に近すぎます。もう少し離れましょう。</translation>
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
        <translation>状態の記録：</translation>
    </message>
    <message>
        <source>以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士</source>
        <translation>以上の情報は参考用であり、医学的な助言ではありません。必ず医師または資格のある専門家にご相談ください。</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Energetic and alert! Keep it up.</source>
        <translation>元気いっぱいで頭もすっきり！この調子で。</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>やや疲れ</translation>
    </message>
    <message>
        <source>You look a little tired. Please get up and move around.</source>
        <translation>少し疲れているようです。立ち上がって体を動かしましょう。</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>疲れ</translation>
    </message>
    <message>
        <source>You look weary. Please take a break.</source>
        <translation>疲れているようです。休憩を取りましょう。</translation>
    </message>
    <message>
        <source>Exhausted</source>
        <translation>疲労困憊</translation>
    </message>
    <message>
        <source>You look exhausted. Please take a break and rest.</source>
        <translation>とても疲れているようです。手を止めてしっかり休みましょう。</translation>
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
        <translation>背骨をまっすぐに</translation>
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
        <translation>以上の情報は参考用であり、医学的な助言ではありません。必ず医師または資格のある専門家にご相談ください。</translation>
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
        <translation>不良</translation>
    </message>
    <message>
        <source>Great sitting posture! Keep it up.</source>
        <translation>座り姿勢はばっちりです！この調子で。</translation>
    </message>
    <message>
        <source>Good posture with occasional body slouching or slanting. Keep it up.</source>
        <translation>姿勢は良好ですが、ときどき猫背や傾きがあります。</translation>
    </message>
    <message>
        <source>Please adjust your posture and stand up straight.</source>
        <translation>姿勢を直して、背筋を伸ばしましょう。</translation>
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
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;パソコンを閉じて、&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;外を眺めましょう&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stay focused,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Look at me now&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;集中しましょう。&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;画面を見てください&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Stand up and move,&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Clear your head&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;立って体を動かし、&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;頭をすっきりさせよう&lt;/font&gt;</translation>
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
        <translation>RealTimeStatusWgt</translation>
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
        <translation>パソコン使用時間</translation>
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
        <translation>座り姿勢</translation>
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
        <translation>軽度</translation>
    </message>
    <message>
        <source>注意力</source>
        <translation>集中力</translation>
    </message>
    <message>
        <source>较差</source>
        <translation>不良</translation>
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
        <translation>不良</translation>
    </message>
    <message>
        <source>Sober</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>軽度</translation>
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
        <translation>集中</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Slack</source>
        <translation>散漫</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo is &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;taking care&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; of your health.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;Torvex Senzo が&lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;健康&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;を見守っています。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Curava &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;disabled&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;Torvex Senzo &lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;は停止中です&lt;/font&gt;</translation>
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
</TS>
