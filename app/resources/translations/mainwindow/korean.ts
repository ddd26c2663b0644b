<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>계속 켜기</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>다시 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>외부 전원에 연결되어 있지 않아요. 전력을 아끼기 위해 거리, 자세, 집중, 피로 알림을 잠시 껐어요.</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>외부 전원에 연결되었어요</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>. 거리</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>. 자세</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, 자세</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> 및 자세</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>. 집중</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, 집중</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> 및 집중</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> 및 피로</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>. 피로</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation> 알림이 다시 켜졌어요.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation> 알림이 다시 켜졌어요.</translation>
    </message>
</context>
</TS>
