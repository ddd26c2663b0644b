<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>새 버전이 있습니다.
지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo가 이미 실행 중입니다. 다시 시작할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
