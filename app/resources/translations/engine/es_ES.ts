<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>TorvexSenzo</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed initialization. No Screen Dist., Posture and Attention Reminders.</source>
        <translation>No se pudo iniciar la detección. Los avisos de distancia, postura y atención están desactivados.</translation>
    </message>
</context>
</TS>
