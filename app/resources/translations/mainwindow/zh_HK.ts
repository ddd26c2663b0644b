<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>HealthReport</name>
    <message>
        <source>HealthReport</source>
        <translation>健康報告</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>早上好，您有新的健康报告</source>
        <translation>早安，您有新的健康報告</translation>
    </message>
    <message>
        <source>Good morning you have a new health report.</source>
        <translation>早安，您有新的健康報告</translation>
    </message>
    <message>
        <source>Honey, today's health report.</source>
        <translation>您今天的健康報告已準備好</translation>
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
        <translation>即時狀態</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>數據統計</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>提醒偏好</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>滿意度調查</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;正确坐姿引导&lt;/span&gt;</source>
        <translation>坐姿引導</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>后台运行</source>
        <translation>背景執行</translation>
    </message>
</context>
<context>
    <name>TrayWgt</name>
    <message>
        <source>摄像头未开启…</source>
        <translation>攝影機未開啟…</translation>
    </message>
    <message>
        <source>开启呵护</source>
        <translation>開啟呵護</translation>
    </message>
    <message>
        <source>暂免打扰</source>
        <translation>暫免打擾</translation>
    </message>
    <message>
        <source>暂时关闭弹框和语音提示，开启后仍会持续记录您的健康数据。</source>
        <translation>暫時關閉彈窗和語音提醒，
開啟後仍會持續記錄您的健康數據。</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>提醒偏好</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>退出應用程式</translation>
    </message>
    <message>
        <source>Suspend Curava</source>
        <translation>暫停呵護</translation>
    </message>
    <message>
        <source>Start Curava</source>
        <translation>開啟呵護</translation>
    </message>
    <message>
        <source>Camera already turned on...</source>
        <translation>攝影機已開啟…</translation>
    </message>
    <message>
        <source>Camera not turned on...</source>
        <translation>攝影機未開啟…</translation>
    </message>
    <message>
        <source>TrayWgt</source>
        <translation>快捷設定</translation>
    </message>
</context>
</TS>
