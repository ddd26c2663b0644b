<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>HealthReport</name>
    <message>
        <source>HealthReport</source>
        <translation>Informe de salud</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>早上好，您有新的健康报告</source>
        <translation>Buenos días, tienes un nuevo informe de salud.</translation>
    </message>
    <message>
        <source>Good morning you have a new health report.</source>
        <translation>Buenos días,
el informe de salud de ayer está listo.</translation>
    </message>
    <message>
        <source>Honey, today's health report.</source>
        <translation>Tu informe de salud de hoy está listo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TorvexSenzo</source>
        <translation>Torvex Senzo</translation>
    </message>
</context>
<context>
    <name>TorvexSenzo</name>
    <message>
        <source>实时状态</source>
        <translation>Estado actual</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>Encuesta</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;正确坐姿引导&lt;/span&gt;</source>
        <translation>Guía de postura</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>后台运行</source>
        <translation>Seguir en segundo plano</translation>
    </message>
</context>
<context>
    <name>TrayWgt</name>
    <message>
        <source>摄像头未开启…</source>
        <translation>La cámara está apagada…</translation>
    </message>
    <message>
        <source>开启呵护</source>
        <translation>Iniciar Torvex Senzo</translation>
    </message>
    <message>
        <source>暂免打扰</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>暂时关闭弹框和语音提示，开启后仍会持续记录您的健康数据。</source>
        <translation>Pausa las ventanas emergentes y los avisos de voz; tus datos de salud se siguen registrando.</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Suspend Curava</source>
        <translation>Pausar Torvex Senzo</translation>
    </message>
    <message>
        <source>Start Curava</source>
        <translation>Iniciar Torvex Senzo</translation>
    </message>
    <message>
        <source>Camera already turned on...</source>
        <translation>La cámara está encendida…</translation>
    </message>
    <message>
        <source>Camera not turned on...</source>
        <translation>La cámara está apagada…</translation>
    </message>
    <message>
        <source>TrayWgt</source>
        <translation>Ajustes rápidos</translation>
    </message>
</context>
</TS>
