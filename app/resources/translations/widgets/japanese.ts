<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>TipOpenWgt</name>
    <message>
        <source>TipOpenWgt</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>健康距离功能已开启</source>
        <translation>画面との距離の機能がオンになりました</translation>
    </message>
</context>
</TS>
