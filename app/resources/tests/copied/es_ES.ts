<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>Sample</name>
    <message>
        <source>休息一下</source>
        <translation>Tómate un descanso</translation>
    </message>
    <message>
        <source>优秀</source>
        <translation>Excelente</translation>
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
        <translation>No</translation>
    </message>
    <message>
        <source>Please sit up straight.</source>
        <translation>Siéntate bien.</translation>
    </message>
</context>
</TS>
