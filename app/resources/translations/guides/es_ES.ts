<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>InfomationConfirmWgt</name>
    <message>
        <source>InfomationConfirmWgt</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>检测到新版本，是否立即升级？</source>
        <translation>Hay una nueva versión.
¿Desea actualizar ahora?</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InfomationWgt</name>
    <message>
        <source>Torvex Senzo 已在运行，请勿重复启动。</source>
        <translation>Torvex Senzo ya se está ejecutando; no hace falta volver a iniciarlo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
