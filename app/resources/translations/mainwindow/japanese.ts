<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>オンのまま</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>今後通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>外部電源に接続されていません。節電のため、距離・姿勢・集中・疲労の通知を一時的にオフにしました。</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>外部電源に接続されました。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>・姿勢</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation>・姿勢</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>・集中</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation>・集中</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation>・疲労</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>疲労</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>の通知を再開しました。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>&lt;br/&gt;以上の通知を再開しました。</translation>
    </message>
</context>
</TS>
