<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>TipOpenWgt</name>
    <message>
        <source>TipOpenWgt</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>健康距离功能已开启</source>
        <translation>Distance is on</translation>
    </message>
</context>
</TS>
