<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>PackageDownloadingWgt</name>
    <message>
        <source>正在下载更新包</source>
        <translation>Downloading the update package</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PackageDownloadingWgt</source>
        <translation>Downloading the update</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <source>更新失败,错误码：%1</source>
        <translation>Update failed, error code: %1</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>You have the latest version</translation>
    </message>
</context>
</TS>
