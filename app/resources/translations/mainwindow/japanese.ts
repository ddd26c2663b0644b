<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>HealthReport</name>
    <message>
        <source>HealthReport</source>
        <translation>健康レポート</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>早上好，您有新的健康报告</source>
        <translation>おはようございます。新しい健康レポートがあります。</translation>
    </message>
    <message>
        <source>Good morning you have a new health report.</source>
        <translation>おはようございます。
昨日の健康レポートができました。</translation>
    </message>
    <message>
        <source>Honey, today's health report.</source>
        <translation>今日の健康レポートができました。</translation>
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
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>通知設定</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>満足度アンケート</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;正确坐姿引导&lt;/span&gt;</source>
        <translation>姿勢ガイド</translation>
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
        <translation>バックグラウンドで実行</translation>
    </message>
</context>
<context>
    <name>TrayWgt</name>
    <message>
        <source>摄像头未开启…</source>
        <translation>カメラはオフです…</translation>
    </message>
    <message>
        <source>开启呵护</source>
        <translation>ケアを開始</translation>
    </message>
    <message>
        <source>暂免打扰</source>
        <translation>おやすみモード</translation>
    </message>
    <message>
        <source>暂时关闭弹框和语音提示，开启后仍会持续记录您的健康数据。</source>
        <translation>ポップアップと音声を一時停止します。
健康データの記録は続きます。</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>通知設定</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Suspend Curava</source>
        <translation>ケアを一時停止</translation>
    </message>
    <message>
        <source>Start Curava</source>
        <translation>ケアを開始</translation>
    </message>
    <message>
        <source>Camera already turned on...</source>
        <translation>カメラはオンです…</translation>
    </message>
    <message>
        <source>Camera not turned on...</source>
        <translation>カメラはオフです…</translation>
    </message>
    <message>
        <source>TrayWgt</source>
        <translation>クイック設定</translation>
    </message>
</context>
</TS>
