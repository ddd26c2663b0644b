<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>检测到新版本，是否立即升级？</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo 已在运行，
无需再次启动。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
