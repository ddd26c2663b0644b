<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>PackageDownloadingWgt</name>
    <message>
        <source>正在下载更新包</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>PackageDownloadingWgt</source>
        <translation>Descargando la actualización</translation>
    </message>
</context>
<context>
    <name>VersionManager</name>
    <message>
        <source>更新失败,错误码：%1</source>
        <translation>No se pudo actualizar.
Código de error: %1</translation>
    </message>
    <message>
        <source>Currently the latest version</source>
        <translation>Ya tienes la última versión</translation>
    </message>
</context>
</TS>
