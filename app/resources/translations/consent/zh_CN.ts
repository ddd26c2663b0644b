<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>RequestAuthorityWgt</name>
    <message>
        <source>RequestAuthorityWgt</source>
        <translation>摄像头权限</translation>
    </message>
    <message>
        <source>允许 Torvex Senzo 使用摄像头？</source>
        <translation>允许 Torvex Senzo 使用摄像头？</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>同意使用</source>
        <translation>同意使用</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Allow Torvex Senzo to access your camera?&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;允许 Torvex Senzo 使用您的摄像头？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo digitally provides users the ability to monitor your physical well-being through the built-in camera. Its main functions include Distance reminder, Posture reminder and Attention reminder.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo 通过内置摄像头以数字化方式帮助您关注身体健康，&lt;br/&gt;主要功能包括距离提醒、坐姿提醒和注意力提醒。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. Torvex Senzo does not collect any personal data.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo 使用摄像头时，摄像头指示灯会亮起。图像仅在本机处理，Torvex Senzo 不收集任何个人数据。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
