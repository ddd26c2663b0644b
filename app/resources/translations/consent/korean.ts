<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>RequestAuthorityWgt</name>
    <message>
        <source>RequestAuthorityWgt</source>
        <translation>카메라 접근</translation>
    </message>
    <message>
        <source>允许 Torvex Senzo 使用摄像头？</source>
        <translation>Torvex Senzo에서 카메라를 사용하도록 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>同意使用</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Allow Torvex Senzo to access your camera?&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Torvex Senzo에서 카메라에 접근하도록 허용하시겠습니까?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo digitally provides users the ability to monitor your physical well-being through the built-in camera. Its main functions include Distance reminder, Posture reminder and Attention reminder.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo는 내장 카메라를 통해 신체 건강을 살피는 기능을 제공합니다. 주요 기능은 거리 알림, 자세 알림, 집중력 알림입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. Torvex Senzo does not collect any personal data.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo를 사용하는 동안 카메라 표시등이 켜집니다. 이미지는 이 PC에서만 처리되며 Torvex Senzo는 개인 데이터를 수집하지 않습니다.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
