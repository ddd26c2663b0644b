<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>TipOpenWgt</name>
    <message>
        <source>TipOpenWgt</source>
        <translation>小贴士</translation>
    </message>
    <message>
        <source>健康距离功能已开启</source>
        <translation>健康距离功能已开启</translation>
    </message>
</context>
</TS>
