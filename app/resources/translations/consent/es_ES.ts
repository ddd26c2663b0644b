<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>RequestAuthorityWgt</name>
    <message>
        <source>RequestAuthorityWgt</source>
        <translation>Acceso a la cámara</translation>
    </message>
    <message>
        <source>允许 Torvex Senzo 使用摄像头？</source>
        <translation>¿Permitir que Torvex Senzo use la cámara?</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>同意使用</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Allow Torvex Senzo to access your camera?&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;¿Permitir que Torvex Senzo acceda a la cámara?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo digitally provides users the ability to monitor your physical well-being through the built-in camera. Its main functions include Distance reminder, Posture reminder and Attention reminder.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo te ayuda a cuidar tu bienestar físico a través de la cámara integrada. Sus funciones principales son los avisos de distancia, de postura y de atención.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. Torvex Senzo does not collect any personal data.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;El indicador LED de la cámara se enciende mientras Torvex Senzo la usa. Las imágenes se procesan en el equipo. Torvex Senzo no recopila ningún dato personal.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
