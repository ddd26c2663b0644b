<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>依然开启</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>未连接外部电源。
为节省电量，距离、坐姿、注意力和疲劳度提醒已暂时关闭。</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>已连接外部电源。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>、坐姿</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation>和坐姿</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>注意力</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>、注意力</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation>和注意力</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation>和疲劳度</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>疲劳度</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>提醒已重新开启。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>&lt;br/&gt;提醒已重新开启。</translation>
    </message>
</context>
</TS>
