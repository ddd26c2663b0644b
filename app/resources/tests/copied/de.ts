<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>Sample</name>
    <message>
        <source>休息一下</source>
        <translation>Mach eine Pause</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Ausgezeichnet</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please sit up straight.</source>
        <translation>Setz dich gerade hin.</translation>
    </message>
</context>
</TS>
