<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AttentionRemindWgt</name>
    <message>
        <source>AttentionRemindWgt</source>
        <translation>Attention reminder</translation>
    </message>
    <message>
        <source>请集中注意力，提高工作学习效率。</source>
        <translation>Stay focused to work and study efficiently.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No reminders today</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Stay focused &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;to improve efficiency.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Stay focused &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;to improve efficiency.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DistanceRemindWgt</name>
    <message>
        <source>DistanceRemindWgt</source>
        <translation>Distance reminder</translation>
    </message>
    <message>
        <source>与屏幕距离大于35厘米，保护您的眼睛。</source>
        <translation>Stay more than 35 cm from the screen to protect your eyes.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No reminders today</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;One arm &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;away from PC for healthy eyes.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;One arm &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;away from PC for healthy eyes.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>PostureRemindWgt</name>
    <message>
        <source>PostureRemindWgt</source>
        <translation>Posture reminder</translation>
    </message>
    <message>
        <source>请保持坐姿端正，呵护您的脊柱健康。</source>
        <translation>Keep an upright posture for a healthy spine.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No reminders today</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Good posture &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;for healthy spine.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Good posture &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;keeps your spine healthy.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>FatigueRemindWgt</name>
    <message>
        <source>FatigueRemindWgt</source>
        <translation>Fatigue reminder</translation>
    </message>
    <message>
        <source>小疲劳来了，及时休息会儿。</source>
        <translation>Signs of fatigue. Take a short break.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No reminders today</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>RestRemindWgt</name>
    <message>
        <source>RestRemindWgt</source>
        <translation>Break reminder</translation>
    </message>
    <message>
        <source>您己使用电脑超过1小时，请及时休息。</source>
        <translation>Over an hour at the PC. Take a break.</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>The PC will lock automatically</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>No reminders today</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>No Screen Lock</source>
        <translation>No Screen Lock</translation>
    </message>
    <message>
        <source>No more reminders today</source>
        <translation>No reminders today</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Over &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;%1 at the PC. &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Over &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;%1 at the PC. &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>AttentionRemindPic</name>
    <message>
        <source>AttentionRemindPic</source>
        <translation>Attention reminder</translation>
    </message>
    <message>
        <source>关注您的注意力，涣散时及时提醒。</source>
        <translation>Reminds you when your attention drifts.</translation>
    </message>
</context>
<context>
    <name>DistanceRemindPic</name>
    <message>
        <source>DistanceRemindPic</source>
        <translation>Distance reminder</translation>
    </message>
    <message>
        <source>计算您与屏幕间距，过近时提醒。</source>
        <translation>Reminds you when you sit too close.</translation>
    </message>
</context>
<context>
    <name>PostureRemindPic</name>
    <message>
        <source>PostureRemindPic</source>
        <translation>Posture reminder</translation>
    </message>
    <message>
        <source>识别肩颈脊柱弯曲，引导纠正。</source>
        <translation>Spots a bent neck or back.</translation>
    </message>
</context>
<context>
    <name>FatigueRemindPic</name>
    <message>
        <source>FatigueRemindPic</source>
        <translation>Fatigue reminder</translation>
    </message>
    <message>
        <source>关注您的疲劳度，疲劳时及时提醒。</source>
        <translation>Reminds you when fatigue shows.</translation>
    </message>
</context>
<context>
    <name>RestRemindPic</name>
    <message>
        <source>RestRemindPic</source>
        <translation>Break reminder</translation>
    </message>
    <message>
        <source>记录电脑使用时长，定时提醒。</source>
        <translation>Tracks PC use and reminds you to rest.</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>The PC will lock automatically</translation>
    </message>
</context>
<context>
    <name>RunningMessageBox</name>
    <message>
        <source>RunningMessageBox</source>
        <translation>Still running</translation>
    </message>
    <message>
        <source>Torvex Senzo 将在后台保持运行状态。</source>
        <translation>Torvex Senzo will keep running in the background.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don't remind me again</translation>
    </message>
    <message>
        <source>Torvex Senzo will keep running on the backstage.</source>
        <translation>Torvex Senzo will keep running in the background.</translation>
    </message>
    <message>
        <source>The camera is turned on, Torvex Senzo is taking care of your health.</source>
        <translation>The camera is on. Torvex Senzo is taking care of your health.</translation>
    </message>
    <message>
        <source>Torvex Senzo is taking care of your health.</source>
        <translation>Torvex Senzo is taking care of your health.</translation>
    </message>
</context>
<context>
    <name>CameraOpenFailedWgt</name>
    <message>
        <source>CameraOpenFailedWgt</source>
        <translation>Camera unavailable</translation>
    </message>
    <message>
        <source>Torvex Senzo无法使用您的相机，距离提醒，坐姿提醒和注意力提醒功能暂时关闭。</source>
        <translation>Torvex Senzo cannot use your camera. The distance, posture and attention reminders are off for now.</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>请检查：</source>
        <translation>Please check:</translation>
    </message>
    <message>
        <source>1. 您的相机是否正常工作；</source>
        <translation>1. Does your camera work properly?</translation>
    </message>
    <message>
        <source>2. 您的相机是否在系统设置中打开；</source>
        <translation>2. Is the camera on in the system settings?</translation>
    </message>
    <message>
        <source>3. 您的相机是否被其他应用占用。</source>
        <translation>3. Is another app using the camera?</translation>
    </message>
</context>
<context>
    <name>ExposeInfoWgt</name>
    <message>
        <source>ExposeInfoWgt</source>
        <translation>Camera picture</translation>
    </message>
    <message>
        <source>拍摄图像太暗，请检查是否光线不足。</source>
        <translation>The picture is too dark. Please check the light.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don't remind me again</translation>
    </message>
    <message>
        <source>Please check if the camera lens is covered or disabled.</source>
        <translation>Please check if the camera lens is covered or disabled.</translation>
    </message>
    <message>
        <source>Captured picture too dark. Please check for proper light.</source>
        <translation>The picture is too dark. Please check the light.</translation>
    </message>
</context>
<context>
    <name>ExScreenRemindWgt</name>
    <message>
        <source>ExScreenRemindWgt</source>
        <translation>External monitor</translation>
    </message>
    <message>
        <source>当前连接了外接显示器，看向外接显示器时，距离/坐姿/注意力/疲劳度提醒功能会出现异常，将暂时关闭。</source>
        <translation>An external monitor is connected. While you look at it, the distance, posture, attention and fatigue reminders cannot work properly, so they are off for now.</translation>
    </message>
    <message>
        <source>依然开启</source>
        <translation>Keep on</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don't remind me again</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>ExScreenRemoveRemindWgt</name>
    <message>
        <source>ExScreenRemoveRemindWgt</source>
        <translation>External monitor</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>External monitor is disconnected</source>
        <translation>The external monitor is disconnected.</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation> The distance</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, posture</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, attention</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>, fatigue</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> and posture</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> and attention</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> and fatigue</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation> reminder is on again.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation> reminders are on again.</translation>
    </message>
    <message>
        <source>, posture</source>
        <comment>first named</comment>
        <translation> The posture</translation>
    </message>
    <message>
        <source>, attention</source>
        <comment>first named</comment>
        <translation> The attention</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <comment>first named</comment>
        <translation> The fatigue</translation>
    </message>
</context>
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>Keep on</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>Don't remind me again</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>Not connected to external power. To save power, the distance, posture, attention and fatigue reminders are off for now.</translation>
    </message>
    <message>
        <source>PowerRemindWgt</source>
        <translation>Power supply</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>Connected to external power.</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation> The distance</translation>
    </message>
    <message>
        <source>posture</source>
        <translation> The posture</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, posture</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> and posture</translation>
    </message>
    <message>
        <source>attention</source>
        <translation> The attention</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, attention</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> and attention</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> and fatigue</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation> The fatigue</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation> reminder is on again.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation> reminders are on again.</translation>
    </message>
    <message>
        <source>PowerPluginRemindWgt</source>
        <translation>Power supply</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateWgt</name>
    <message>
        <source>ConfirmUpdateWgt</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>V1.0.2</source>
        <translation>V1.0.2</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. 新增功能说明一&lt;/p&gt;&lt;p&gt;2. 新增功能说明二&lt;/p&gt;&lt;p&gt;3. 问题修复说明&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. New feature one&lt;/p&gt;&lt;p&gt;2. New feature two&lt;/p&gt;&lt;p&gt;3. Fixes&lt;/p&gt;</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>New version available, do you want to upgrade now? During the upgrade process, the program will exit.</source>
        <translation>A new version is available. Update now? The program closes during the update.</translation>
    </message>
</context>
<context>
    <name>QrCodeWgt</name>
    <message>
        <source>QrCodeWgt</source>
        <translation>Health report code</translation>
    </message>
    <message>
        <source>扫描二维码及时获取健康报告</source>
        <translation>Scan to get your report</translation>
    </message>
</context>
</TS>
