<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="en_US">
<context>
    <name>TorvexSenzo</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Failed initialization. No Screen Dist., Posture and Attention Reminders.</source>
        <translation>初始化失敗，螢幕距離、坐姿及注意力提醒無法使用。</translation>
    </message>
</context>
</TS>
