<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>偵測到新版本，是否立即更新？</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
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
        <translation>Torvex Senzo 已在執行，
無需再次啟動。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
