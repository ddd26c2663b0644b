<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>PackageDownloadingWgt</name>
    <message>
        <source>正在下载更新包</source>
        <translation>正在下載更新套件</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>PackageDownloadingWgt</source>
        <translation>正在下載更新</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <source>更新失败,错误码：%1</source>
        <translation>更新失敗，錯誤碼：%1</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>目前已是最新版本</translation>
    </message>
</context>
</TS>
