<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>TorvexSenzo</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed initialization. No Screen Dist., Posture and Attention Reminders.</source>
        <translation>초기화에 실패했습니다. 화면 거리, 자세, 집중력 알림을 사용할 수 없습니다.</translation>
    </message>
</context>
</TS>
