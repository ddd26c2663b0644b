<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="zh_CN">
<context>
    <name>RequestAuthorityWgt</name>
    <message>
        <source>RequestAuthorityWgt</source>
        <translation>カメラへのアクセス</translation>
    </message>
    <message>
        <source>允许 Torvex Senzo 使用摄像头？</source>
        <translation>Torvex Senzo にカメラの使用を許可しますか？</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>同意使用</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Allow Torvex Senzo to access your camera?&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;&apos;&gt;Torvex Senzo にカメラへのアクセスを許可しますか？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo digitally provides users the ability to monitor your physical well-being through the built-in camera. Its main functions include Distance reminder, Posture reminder and Attention reminder.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo は内蔵カメラを通じて、からだの健康を見守る機能を提供します。&lt;br/&gt;主な機能は距離・姿勢・集中力の通知です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. Torvex Senzo does not collect any personal data.&lt;/p&gt;</source>
        <translation>&lt;p style =&apos;font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;&apos;&gt;Torvex Senzo の使用中はカメラのランプが点灯します。&lt;br/&gt;画像はこの PC 内だけで処理され、個人データは一切収集されません。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
