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
</TS>
