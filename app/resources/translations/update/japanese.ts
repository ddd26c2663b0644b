<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>PackageDownloadingWgt</name>
    <message>
        <source>正在下载更新包</source>
        <translation>更新パッケージをダウンロードしています</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>PackageDownloadingWgt</source>
        <translation>更新をダウンロード中</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <source>更新失败,错误码：%1</source>
        <translation>更新に失敗しました。
エラーコード：%1</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
</context>
</TS>
