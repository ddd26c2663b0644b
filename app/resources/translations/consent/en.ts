<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>RequestAuthorityWgt</name>
    <message>
        <source>RequestAuthorityWgt</source>
        <translation>Camera access</translation>
    </message>
    <message>
        <source>允许 Torvex Senzo 使用摄像头？</source>
        <translation>Allow Torvex Senzo to access the camera?</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>同意使用</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Allow Torvex Senzo to access your camera?&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Allow Torvex Senzo to access your camera?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo digitally provides users the ability to monitor your physical well-being through the built-in camera. Its main functions include Distance reminder, Posture reminder and Attention reminder.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo uses the built-in camera to help you look after your physical well-being. Its main features are the distance, posture and attention reminders.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. Torvex Senzo does not collect any personal data.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. Torvex Senzo does not collect any personal data.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
