<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <translation>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</translation>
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
        <translation>Connected to external power supply</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>, distance</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>, posture</translation>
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
        <translation>, attention</translation>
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
        <translation>, fatigue</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation> reminder is enabled again.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation> reminders are enabled again.</translation>
    </message>
</context>
</TS>
