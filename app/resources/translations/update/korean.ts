<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>PackageDownloadingWgt</name>
    <message>
        <source>正在下载更新包</source>
        <translation>업데이트 패키지를 다운로드하는 중</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>PackageDownloadingWgt</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <source>更新失败,错误码：%1</source>
        <translation>업데이트에 실패했습니다. 오류 코드: %1</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>최신 버전입니다</translation>
    </message>
</context>
</TS>
