<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>依然開啟</translation>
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
        <translation>未連接外部電源。
為節省電量，距離、坐姿、注意力和疲勞度提醒已暫時關閉。</translation>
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
        <translation>已連接外部電源。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距離</translation>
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
        <translation>和疲勞度</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>疲勞度</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>提醒已重新開啟。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>&lt;br/&gt;提醒已重新開啟。</translation>
    </message>
</context>
</TS>
