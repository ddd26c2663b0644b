<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>Sample</name>
    <message>
        <source>保持%1厘米以上的距离</source>
        <translation>Mantente a más de %1 cm</translation>
    </message>
    <message>
        <source>第%1天，共%2天</source>
        <translation>%2 días en total, día %1</translation>
    </message>
    <message>
        <source>%1分钟</source>
        <translation>%L1 minutos</translation>
    </message>
    <message numerus="yes">
        <source>%n个提醒</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%Ln avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>保持%1厘米以上的距离，保护眼睛</source>
        <translation>Mantente a más de cm para cuidar tus ojos</translation>
    </message>
    <message>
        <source>无法写入设置文件%1：%2</source>
        <translation>No se pudo guardar la configuración: %2</translation>
    </message>
    <message>
        <source>无法写入设置文件。</source>
        <translation>No se pudo escribir el archivo de configuración %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n次休息</source>
        <translation>
            <numerusform>un descanso</numerusform>
            <numerusform>%n descansos</numerusform>
        </translation>
    </message>
</context>
</TS>
