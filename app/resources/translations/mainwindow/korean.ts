<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>HealthReport</name>
    <message>
        <source>HealthReport</source>
        <translation>건강 보고서</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>早上好，您有新的健康报告</source>
        <translation>좋은 아침입니다. 새 건강 보고서가 있습니다.</translation>
    </message>
    <message>
        <source>Good morning you have a new health report.</source>
        <translation>좋은 아침입니다. 어제의 건강 보고서가 준비되었습니다.</translation>
    </message>
    <message>
        <source>Honey, today's health report.</source>
        <translation>오늘의 건강 보고서가 준비되었습니다.</translation>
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
        <translation>실시간 상태</translation>
    </message>
    <message>
        <source>数据统计</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>满意度调查</source>
        <translation>만족도 조사</translation>
    </message>
    <message>
        <source>&lt;span style="font-size:14px;"&gt;正确坐姿引导&lt;/span&gt;</source>
        <translation>자세 가이드</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>后台运行</source>
        <translation>백그라운드에서 실행</translation>
    </message>
</context>
<context>
    <name>TrayWgt</name>
    <message>
        <source>摄像头未开启…</source>
        <translation>카메라가 꺼져 있습니다…</translation>
    </message>
    <message>
        <source>开启呵护</source>
        <translation>케어 시작</translation>
    </message>
    <message>
        <source>暂免打扰</source>
        <translation>방해 금지</translation>
    </message>
    <message>
        <source>暂时关闭弹框和语音提示，开启后仍会持续记录您的健康数据。</source>
        <translation>팝업과 음성 알림을 잠시 끕니다.
건강 데이터는 계속 기록됩니다.</translation>
    </message>
    <message>
        <source>提醒偏好</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>退出应用</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Suspend Curava</source>
        <translation>케어 일시 중지</translation>
    </message>
    <message>
        <source>Start Curava</source>
        <translation>케어 시작</translation>
    </message>
    <message>
        <source>Camera already turned on...</source>
        <translation>카메라가 켜져 있습니다…</translation>
    </message>
    <message>
        <source>Camera not turned on...</source>
        <translation>카메라가 꺼져 있습니다…</translation>
    </message>
    <message>
        <source>TrayWgt</source>
        <translation>빠른 설정</translation>
    </message>
</context>
</TS>
