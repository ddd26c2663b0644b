<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>TipOpenWgt</name>
    <message>
        <source>TipOpenWgt</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>健康距离功能已开启</source>
        <translation>화면 거리 기능이 켜졌습니다</translation>
    </message>
</context>
</TS>
