<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>TorvexSenzo</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed initialization. No Screen Dist., Posture and Attention Reminders.</source>
        <translation>初始化失败，屏幕距离、坐姿和注意力提醒无法使用。</translation>
    </message>
</context>
</TS>
