<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>No avisar más</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>Sin corriente externa. Para ahorrar energía, los avisos de distancia, postura, atención y cansancio están desactivados por ahora.</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>Conectado a la corriente</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>, distancia</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>, postura</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, postura</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> y postura</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>, atención</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, atención</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> y atención</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> y cansancio</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>, cansancio</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>: aviso activado de nuevo.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>: avisos activados de nuevo.</translation>
    </message>
</context>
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
        <translation>Buenos días, tiene un nuevo informe de salud.</translation>
    </message>
    <message>
        <source>Good morning you have a new health report.</source>
        <translation>Buenos días,
el informe de salud de ayer está listo.</translation>
    </message>
    <message>
        <source>Honey, today's health report.</source>
        <translation>Su informe de salud de hoy está listo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TorvexSenzo</source>
        <translation>Torvex Senzo</translation>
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
        <translation>Encuesta de satisfacción</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;正确坐姿引导&lt;/span&gt;</source>
        <translation>&lt;span style="font-size:14px;"&gt;Guía de postura correcta&lt;/span&gt;</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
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
        <translation>Iniciar Torvex Senzo</translation>
    </message>
    <message>
        <source>暂免打扰</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>暂时关闭弹框和语音提示，开启后仍会持续记录您的健康数据。</source>
        <translation>Se pausan las ventanas y los avisos de voz; sus datos de salud se siguen registrando.</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Suspend Curava</source>
        <translation>Pausar Torvex Senzo</translation>
    </message>
    <message>
        <source>Start Curava</source>
        <translation>Iniciar Torvex Senzo</translation>
    </message>
    <message>
        <source>Camera already turned on...</source>
        <translation>La cámara está encendida…</translation>
    </message>
    <message>
        <source>Camera not turned on...</source>
        <translation>La cámara está apagada…</translation>
    </message>
</context>
</TS>
