<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>A new version is available.
Update now?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo is already running. There is no need to start it again.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>InfomationWgt</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1</source>
        <translation>Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1</translation>
    </message>
    <message>
        <source>The log-on entry cannot be saved, so starting when you log in cannot be changed. Entry file: %1</source>
        <translation>The log-on entry cannot be saved, so starting when you log in cannot be changed. Entry file: %1</translation>
    </message>
    <message>
        <source>Today&apos;s statistics cannot be saved, so they are lost when the program closes. Record file: %1</source>
        <translation>Today&apos;s statistics cannot be saved, so they are lost when the program closes. Record file: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>your disk quota is used up</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>SwivoxModeWgt</name>
    <message>
        <source>笔记本模式：支持</source>
        <translation>Laptop: supported</translation>
    </message>
    <message>
        <source>帐篷模式：不支持</source>
        <translation>Tent: not supported</translation>
    </message>
    <message>
        <source>站立模式：支持</source>
        <translation>Stand: supported</translation>
    </message>
    <message>
        <source>平板模式：不支持</source>
        <translation>Tablet: not supported</translation>
    </message>
    <message>
        <source>当前电脑模式不支持坐姿监测，请切换到&lt;font color="#0091ad"&gt;笔记本模式&lt;/font&gt;或&lt;font color="#0091ad"&gt;站立模式&lt;/font&gt;继续使用</source>
        <translation>Posture monitoring needs &lt;font color="#0091ad"&gt;laptop mode&lt;/font&gt; or &lt;font color="#0091ad"&gt;stand mode&lt;/font&gt;. Please switch to one of them.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>SwivoxModeWgt</source>
        <translation>Device mode</translation>
    </message>
</context>
<context>
    <name>NewGuideWgt</name>
    <message>
        <source>健康距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>疲劳程度</source>
        <translation>Fatigue</translation>
    </message>
    <message>
        <source>清醒</source>
        <translation>Good</translation>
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
        <source>注意力</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>电脑累计使用时长</source>
        <translation>PC use time</translation>
    </message>
    <message>
        <source>实时状态</source>
        <translation>Live status</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>查看数据报告</source>
        <translation>See your reports</translation>
    </message>
    <message>
        <source>开启更多个性化设置</source>
        <translation>Customize your settings</translation>
    </message>
    <message>
        <source>开启实时坐姿引导</source>
        <translation>Open the posture guide</translation>
    </message>
    <message>
        <source>点击卡片查看分析详情</source>
        <translation>Click a card to see the details</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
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
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt;You perform &lt;/font&gt;&lt;font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'&gt;well.&lt;/font&gt;&lt;font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'&gt; Keep it up.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>NewGuideWgt</source>
        <translation>Quick tour</translation>
    </message>
</context>
<context>
    <name>FirstGuideAdult</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>未检测到人</source>
        <translation>No one detected</translation>
    </message>
    <message>
        <source>屏幕距离</source>
        <translation>Screen distance</translation>
    </message>
    <message>
        <source>太近了</source>
        <translation>Too close</translation>
    </message>
    <message>
        <source>开启此功能，保护您的视力</source>
        <translation>Turn this on to protect your eyesight</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>坐姿</source>
        <translation>Posture</translation>
    </message>
    <message>
        <source>开启此功能，保护您的脊椎</source>
        <translation>Turn this on to protect your spine</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>Camera is on</translation>
    </message>
    <message>
        <source>FirstGuideAdult</source>
        <translation>Posture guide</translation>
    </message>
</context>
<context>
    <name>FirstGuideStudent</name>
    <message>
        <source>坐姿引导</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>调整坐姿，让金币落入碗中</source>
        <translation>Fix your posture to catch the coins</translation>
    </message>
    <message>
        <source>收集 5 枚金币即可获得奖励</source>
        <translation>Collect 5 coins to win a reward</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>FirstGuideStudent</source>
        <translation>Posture guide</translation>
    </message>
</context>
<context>
    <name>AdultPostureGuide</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>屏幕距离</source>
        <translation>Screen distance</translation>
    </message>
    <message>
        <source>太近了</source>
        <translation>Too close</translation>
    </message>
    <message>
        <source>开启此功能，保护您的视力</source>
        <translation>Turn this on to protect your eyesight</translation>
    </message>
    <message>
        <source>开启</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>坐姿</source>
        <translation>Posture</translation>
    </message>
    <message>
        <source>开启此功能，保护您的脊椎</source>
        <translation>Turn this on to protect your spine</translation>
    </message>
    <message>
        <source>儿童坐姿游戏</source>
        <translation>Kids&apos; posture game</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>Camera is on</translation>
    </message>
    <message>
        <source>The camera is turning on, please wait.</source>
        <translation>The camera is turning on, please wait.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Current &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;posture is good.&lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt; Keep it up.&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Current &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;posture is good.&lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt; Keep it up.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Keep &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;at least %1cm &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;for healthy eyes~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Keep &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;at least %1 cm &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;away for healthy eyes~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Right Sitting Posture&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Correct posture&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Body tilted&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Leaning forward&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;leaning forwardand &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;take care of your health~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;leaning forward and &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;take care of your health~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Tilted head&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Head tilted&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your head &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;to keep your neck healthy~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your head &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;to keep your neck healthy~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Tilted body&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:26px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(116,116,116);line-height:32px;&apos;&gt;Body tilted&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your body to &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;keep your spine healthy~&lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;Avoid &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-DB1-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;tilting your body to &lt;/font&gt;&lt;font style = &apos;font-size:28px;font-family:FZLanTingHeiS-R-GB;font-weight:normal;color:rgb(52, 194, 221);line-height:44px;&apos;&gt;keep your spine healthy~&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>No face detected</translation>
    </message>
    <message>
        <source>AdultPostureGuide</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>%1cm</source>
        <translation>%1 cm</translation>
    </message>
</context>
<context>
    <name>StudentGuideStart</name>
    <message>
        <source>坐姿引导</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>收集 3 枚金币即可获得奖励</source>
        <translation>Catch 3 coins to win a reward</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>调整坐姿，让金币落入碗中</source>
        <translation>Fix your posture to catch the coins</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Start game</translation>
    </message>
    <message>
        <source>摄像头正在开启…</source>
        <translation>Camera starting…</translation>
    </message>
    <message>
        <source>StudentGuideStart</source>
        <translation>Posture guide</translation>
    </message>
</context>
<context>
    <name>StudentGuideTimer</name>
    <message>
        <source>坐姿引导</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>StudentGuideTimer</source>
        <translation>Posture guide</translation>
    </message>
</context>
<context>
    <name>StudentPostureGuide</name>
    <message>
        <source>坐直身体，不要前倾</source>
        <translation>Sit up straight, don&apos;t lean forward</translation>
    </message>
    <message>
        <source>屏幕距离保持 50 厘米以上</source>
        <translation>Stay 50 cm or more from the screen</translation>
    </message>
    <message>
        <source>坐姿引导</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>恭喜你</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>你赢得了这些桌面摆件</source>
        <translation>You won these desk ornaments</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>摄像头已开启</source>
        <translation>Camera is on</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>太棒了，继续保持！</source>
        <translation>Great, keep it up!</translation>
    </message>
    <message>
        <source>&lt;font style = &apos;font-size:20px;color:#747474;font-family:Gotham-Medium;&apos;&gt;%1 &lt;/font&gt;</source>
        <translation>&lt;font style = &apos;font-size:20px;color:#747474;font-family:Gotham-Medium;&apos;&gt;%1 &lt;/font&gt;</translation>
    </message>
    <message>
        <source>No face detected</source>
        <translation>No face detected</translation>
    </message>
    <message>
        <source>No coin received! Don&apos;t tilt your head.</source>
        <translation>No coin this time! Don&apos;t tilt your head.</translation>
    </message>
    <message>
        <source>Awesome! Maintain the good posture.</source>
        <translation>Awesome! Keep up the good posture.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Not this time</translation>
    </message>
    <message>
        <source>Adjust your sitting posture again </source>
        <translation>Fix your posture and play again</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>StudentPostureGuide</source>
        <translation>Posture guide</translation>
    </message>
</context>
</TS>
