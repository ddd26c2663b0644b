<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Sample</name>
    <message>
        <source>完成</source>
        <translation>
        </translation>
    </message>
</context>
</TS>
