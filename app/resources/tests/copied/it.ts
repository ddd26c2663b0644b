<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>Sample</name>
    <message>
        <source>休息一下</source>
        <translation>[it] Take a break</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excellent (it)</translation>
    </message>
    <message>
        <source>30厘米</source>
        <translation>30 cm</translation>
    </message>
    <message>
        <source>TorvexSenzo</source>
        <translation>Torvex Senzo</translation>
    </message>
    <message>
        <source>不会</source>
        <translation>No!</translation>
    </message>
    <message>
        <source>Please sit up straight.</source>
        <translation>Siediti dritto.</translation>
    </message>
</context>
</TS>
