<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>HealthReport</name>
    <message>
        <source>HealthReport</source>
        <translation>Health report</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>早上好，您有新的健康报告</source>
        <translation>Good morning! A new health report is ready.</translation>
    </message>
    <message>
        <source>Good morning you have a new health report.</source>
        <translation>Good morning!
Yesterday's health report is ready.</translation>
    </message>
    <message>
        <source>Honey, today's health report.</source>
        <translation>Your health report for today is ready.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TorvexSenzo</source>
        <translation>Torvex Senzo</translation>
    </message>
</context>
<context>
    <name>TorvexSenzo</name>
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
        <source>满意度调查</source>
        <translation>Survey</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;正确坐姿引导&lt;/span&gt;</source>
        <translation>Posture guide</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>后台运行</source>
        <translation>Keep running in the background</translation>
    </message>
</context>
<context>
    <name>TrayWgt</name>
    <message>
        <source>摄像头未开启…</source>
        <translation>The camera is off…</translation>
    </message>
    <message>
        <source>开启呵护</source>
        <translation>Start Torvex Senzo</translation>
    </message>
    <message>
        <source>暂免打扰</source>
        <translation>Do not disturb</translation>
    </message>
    <message>
        <source>暂时关闭弹框和语音提示，开启后仍会持续记录您的健康数据。</source>
        <translation>Pauses pop-ups and voice prompts; your health data is still recorded.</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Suspend Curava</source>
        <translation>Pause Torvex Senzo</translation>
    </message>
    <message>
        <source>Start Curava</source>
        <translation>Start Torvex Senzo</translation>
    </message>
    <message>
        <source>Camera already turned on...</source>
        <translation>The camera is on…</translation>
    </message>
    <message>
        <source>Camera not turned on...</source>
        <translation>The camera is off…</translation>
    </message>
    <message>
        <source>TrayWgt</source>
        <translation>Quick settings</translation>
    </message>
</context>
</TS>
