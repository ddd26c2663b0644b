<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>A new version is available.
Update now?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo is already running. There is no need to start it again.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
