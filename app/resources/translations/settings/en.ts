<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BackSuggestPage</name>
    <message>
        <source>BackSuggestPage</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Up to 999 characters</source>
        <translation>Up to 999 characters</translation>
    </message>
</context>
<context>
    <name>CommentTextEdit</name>
    <message>
        <source>Please give your comments or suggestions.</source>
        <translation>Please give your comments or suggestions.</translation>
    </message>
</context>
<context>
    <name>FeedBackWgt</name>
    <message>
        <source>FeedBackWgt</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>意见反馈</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>Survey</translation>
    </message>
</context>
<context>
    <name>SatisfySurveyPage</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>Survey</translation>
    </message>
    <message>
        <source>调查只需一分钟，您的反馈将帮助我们改进产品</source>
        <translation>It takes a minute and helps us improve Torvex Senzo.</translation>
    </message>
    <message>
        <source>您的年龄段是？</source>
        <translation>How old are you?</translation>
    </message>
    <message>
        <source>18岁以下</source>
        <translation>Under 18</translation>
    </message>
    <message>
        <source>18-31岁</source>
        <translation>18-31</translation>
    </message>
    <message>
        <source>32-40岁</source>
        <translation>32-40</translation>
    </message>
    <message>
        <source>41-50岁</source>
        <translation>41-50</translation>
    </message>
    <message>
        <source>50岁以上</source>
        <translation>Over 50</translation>
    </message>
    <message>
        <source>您对以下功能的满意度如何？</source>
        <translation>How satisfied are you with these features?</translation>
    </message>
    <message>
        <source>休息提醒</source>
        <translation>Break reminder</translation>
    </message>
    <message>
        <source>很满意</source>
        <translation>Very satisfied</translation>
    </message>
    <message>
        <source>满意</source>
        <translation>Satisfied</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>不满意</source>
        <translation>Dissatisfied</translation>
    </message>
    <message>
        <source>很不满意</source>
        <translation>Very dissatisfied</translation>
    </message>
    <message>
        <source>距离提醒</source>
        <translation>Distance reminder</translation>
    </message>
    <message>
        <source>坐姿提醒</source>
        <translation>Posture reminder</translation>
    </message>
    <message>
        <source>注意力提醒</source>
        <translation>Attention reminder</translation>
    </message>
    <message>
        <source>疲劳提醒</source>
        <translation>Fatigue reminder</translation>
    </message>
    <message>
        <source>您是否会向朋友推荐 Torvex Senzo？</source>
        <translation>Would you recommend Torvex Senzo to your friends?</translation>
    </message>
    <message>
        <source>会</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不会</source>
        <translation>No</translation>
    </message>
    <message>
        <source>您对 Torvex Senzo 还有哪些期待和建议？</source>
        <translation>What else would you like from Torvex Senzo?</translation>
    </message>
    <message>
        <source>请写下您的建议（选填）</source>
        <translation>Your suggestions (optional)</translation>
    </message>
    <message>
        <source>提交</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>这道题未完成</source>
        <translation>Please answer this question</translation>
    </message>
    <message>
        <source>已完成，感谢您的参与！</source>
        <translation>Done. Thank you for taking part!</translation>
    </message>
    <message>
        <source>SatisfySurveyPage</source>
        <translation>Survey</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>SettingPage</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>提醒设置</source>
        <translation>Reminder settings</translation>
    </message>
    <message>
        <source>弹窗提醒</source>
        <translation>Pop-ups</translation>
    </message>
    <message>
        <source>语音提醒</source>
        <translation>Voice prompts</translation>
    </message>
    <message>
        <source>休息提醒</source>
        <translation>Break reminder</translation>
    </message>
    <message>
        <source>此功能需要开启摄像头</source>
        <translation>This feature needs the camera</translation>
    </message>
    <message>
        <source>距离提醒</source>
        <translation>Distance reminder</translation>
    </message>
    <message>
        <source>坐姿提醒</source>
        <translation>Posture reminder</translation>
    </message>
    <message>
        <source>注意力提醒</source>
        <translation>Attention reminder</translation>
    </message>
    <message>
        <source>疲劳提醒</source>
        <translation>Fatigue reminder</translation>
    </message>
    <message>
        <source>休息间隔</source>
        <translation>Break every</translation>
    </message>
    <message>
        <source>20分钟</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>40分钟</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>1小时</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2小时</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>3小时</source>
        <translation>3 h</translation>
    </message>
    <message>
        <source>到时自动锁屏</source>
        <translation>Lock screen</translation>
    </message>
    <message>
        <source>距离限制</source>
        <translation>Distance limit</translation>
    </message>
    <message>
        <source>30厘米</source>
        <translation>30 cm</translation>
    </message>
    <message>
        <source>35厘米</source>
        <translation>35 cm</translation>
    </message>
    <message>
        <source>40厘米</source>
        <translation>40 cm</translation>
    </message>
    <message>
        <source>45厘米</source>
        <translation>45 cm</translation>
    </message>
    <message>
        <source>50厘米</source>
        <translation>50 cm</translation>
    </message>
    <message>
        <source>严格程度</source>
        <translation>Strictness</translation>
    </message>
    <message>
        <source>强</source>
        <translation>High</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>弱</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>青少年模式</source>
        <translation>Student mode</translation>
    </message>
    <message>
        <source>拍照间隔</source>
        <translation>Capture every</translation>
    </message>
    <message>
        <source>10秒</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>1分钟</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>  摄像头已开启</source>
        <translation>  Camera is on</translation>
    </message>
    <message>
        <source>20min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>40min</source>
        <translation>40 min</translation>
    </message>
    <message>
        <source>1hr</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2hr</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>30min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>3hr</source>
        <translation>3 h</translation>
    </message>
    <message>
        <source>You cannot use this feature without turning on the camera.</source>
        <translation>You cannot use this feature without turning on the camera.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Camera failed to turn on, this feature is not available</source>
        <translation>The camera could not be turned on, so this feature is not available</translation>
    </message>
</context>
<context>
    <name>SystemSettingsWgt</name>
    <message>
        <source>SystemSettingsWgt</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>开机自动启动</source>
        <translation>Start when I log in</translation>
    </message>
    <message>
        <source>未接通电源时暂停检测</source>
        <translation>Pause on battery power</translation>
    </message>
    <message>
        <source>连接外接显示器时暂停检测</source>
        <translation>Pause with an external monitor</translation>
    </message>
</context>
<context>
    <name>SoftwareLicenseWgt</name>
    <message>
        <source>软件许可协议</source>
        <translation>Software License Agreement</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Software License Agreement</translation>
    </message>
    <message>
        <source>Other Agreements</source>
        <translation>Other Agreements</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
</context>
<context>
    <name>StartPageWgt</name>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>引导正确坐姿</source>
        <translation>Guides your posture</translation>
    </message>
    <message>
        <source>推荐合适距离</source>
        <translation>Suggests a good distance</translation>
    </message>
    <message>
        <source>记录使用时长</source>
        <translation>Records your PC use time</translation>
    </message>
    <message>
        <source>普通模式</source>
        <translation>Standard mode</translation>
    </message>
    <message>
        <source>青少年模式</source>
        <translation>Student mode</translation>
    </message>
    <message>
        <source>我已阅读并同意 Torvex 的</source>
        <translation>I have read and agree to the</translation>
    </message>
    <message>
        <source>软件许可协议</source>
        <translation>License Agreement</translation>
    </message>
    <message>
        <source>、</source>
        <translation>,</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>Other Agreements</translation>
    </message>
    <message>
        <source>和</source>
        <translation>and</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>加入 Torvex 产品用户体验改善计划</source>
        <translation>Join the experience improvement program</translation>
    </message>
    <message>
        <source>提醒灵活适度，减少打扰</source>
        <translation>Flexible reminders, fewer interruptions</translation>
    </message>
    <message>
        <source>严格督促，趣味引导</source>
        <translation>Close supervision, playful guidance</translation>
    </message>
    <message>
        <source>Day %1 taking care of you</source>
        <translation>Day %1 taking care of you</translation>
    </message>
    <message>
        <source>Day 1 taking care of you</source>
        <translation>Day 1 taking care of you</translation>
    </message>
    <message>
        <source>StartPageWgt</source>
        <translation>Welcome</translation>
    </message>
</context>
<context>
    <name>LicenseSettingsWgt</name>
    <message>
        <source>软件许可协议</source>
        <translation>Software License Agreement</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>Other Software Agreements</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Help us improve the app by
allowing the collection of
anonymous usage data</source>
        <translation>Help us improve the app by
allowing the collection of
anonymous usage data</translation>
    </message>
    <message>
        <source>LicenseSettingsWgt</source>
        <translation>Agreements</translation>
    </message>
</context>
<context>
    <name>UserSettingWgt</name>
    <message>
        <source>开机自动启动</source>
        <translation>Start when I log in</translation>
    </message>
    <message>
        <source>未接通电源时暂停检测</source>
        <translation>Pause on battery</translation>
    </message>
    <message>
        <source>连接外接显示器时暂停检测</source>
        <translation>Pause with an
external monitor</translation>
    </message>
    <message>
        <source>软件许可协议</source>
        <translation>License Agreement</translation>
    </message>
    <message>
        <source>其他软件协议</source>
        <translation>Other Agreements</translation>
    </message>
    <message>
        <source>隐私保护政策</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>加入产品用户体验
改善计划</source>
        <translation>Join the experience
improvement program</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>You have the latest version</translation>
    </message>
    <message>
        <source>New version detected</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>UserSettingWgt</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
