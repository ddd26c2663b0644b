<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>AttentionRemindWgt</name>
    <message>
        <source>AttentionRemindWgt</source>
        <translation>集中力の通知</translation>
    </message>
    <message>
        <source>请集中注意力，提高工作学习效率。</source>
        <translation>集中して効率よく作業しましょう。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今日は通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Stay focused &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;to improve efficiency.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;集中して&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;効率アップ。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DistanceRemindWgt</name>
    <message>
        <source>DistanceRemindWgt</source>
        <translation>距離の通知</translation>
    </message>
    <message>
        <source>与屏幕距离大于35厘米，保护您的眼睛。</source>
        <translation>画面から35cm以上離れて目を守りましょう。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今日は通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;One arm &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;away from PC for healthy eyes.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;腕の長さほど&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;離れて、目を守りましょう。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>PostureRemindWgt</name>
    <message>
        <source>PostureRemindWgt</source>
        <translation>姿勢の通知</translation>
    </message>
    <message>
        <source>请保持坐姿端正，呵护您的脊柱健康。</source>
        <translation>正しい姿勢で背骨を守りましょう。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今日は通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Good posture &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;for healthy spine.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;正しい姿勢で&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;背骨を健康に保ちましょう。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>FatigueRemindWgt</name>
    <message>
        <source>FatigueRemindWgt</source>
        <translation>疲労の通知</translation>
    </message>
    <message>
        <source>小疲劳来了，及时休息会儿。</source>
        <translation>疲労の色が見えます。休憩しましょう。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今日は通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>RestRemindWgt</name>
    <message>
        <source>RestRemindWgt</source>
        <translation>休憩の通知</translation>
    </message>
    <message>
        <source>您己使用电脑超过1小时，请及时休息。</source>
        <translation>PCを1時間以上使用中。休憩しましょう。</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>自動でロック</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今日は通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>No Screen Lock</source>
        <translation>ロックしない</translation>
    </message>
    <message>
        <source>No more reminders today</source>
        <translation>今日は通知しない</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;PCを&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;%1以上使用中。&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;休憩しましょう。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;PCを&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;%1以上使用中。&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;休憩しましょう。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>AttentionRemindPic</name>
    <message>
        <source>AttentionRemindPic</source>
        <translation>集中力の通知</translation>
    </message>
    <message>
        <source>关注您的注意力，涣散时及时提醒。</source>
        <translation>集中力が途切れると通知します。</translation>
    </message>
</context>
<context>
    <name>DistanceRemindPic</name>
    <message>
        <source>DistanceRemindPic</source>
        <translation>距離の通知</translation>
    </message>
    <message>
        <source>计算您与屏幕间距，过近时提醒。</source>
        <translation>画面に近すぎると通知します。</translation>
    </message>
</context>
<context>
    <name>PostureRemindPic</name>
    <message>
        <source>PostureRemindPic</source>
        <translation>姿勢の通知</translation>
    </message>
    <message>
        <source>识别肩颈脊柱弯曲，引导纠正。</source>
        <translation>首や背中の曲がりを正します。</translation>
    </message>
</context>
<context>
    <name>FatigueRemindPic</name>
    <message>
        <source>FatigueRemindPic</source>
        <translation>疲労の通知</translation>
    </message>
    <message>
        <source>关注您的疲劳度，疲劳时及时提醒。</source>
        <translation>疲労が見えたら通知します。</translation>
    </message>
</context>
<context>
    <name>RestRemindPic</name>
    <message>
        <source>RestRemindPic</source>
        <translation>休憩の通知</translation>
    </message>
    <message>
        <source>记录电脑使用时长，定时提醒。</source>
        <translation>PCの使用時間を記録し通知します。</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>自動でロック</translation>
    </message>
</context>
<context>
    <name>RunningMessageBox</name>
    <message>
        <source>RunningMessageBox</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Torvex Senzo 将在后台保持运行状态。</source>
        <translation>Torvex Senzo はバックグラウンドで実行を続けます。</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>今後通知しない</translation>
    </message>
    <message>
        <source>Torvex Senzo will keep running on the backstage.</source>
        <translation>Torvex Senzo はバックグラウンドで実行を続けます。</translation>
    </message>
    <message>
        <source>The camera is turned on, Torvex Senzo is taking care of your health.</source>
        <translation>カメラがオンです。Torvex Senzo が
あなたの健康を見守っています。</translation>
    </message>
    <message>
        <source>Torvex Senzo is taking care of your health.</source>
        <translation>Torvex Senzo があなたの健康を見守っています。</translation>
    </message>
</context>
<context>
    <name>CameraOpenFailedWgt</name>
    <message>
        <source>CameraOpenFailedWgt</source>
        <translation>カメラを使用できません</translation>
    </message>
    <message>
        <source>Torvex Senzo无法使用您的相机，距离提醒，坐姿提醒和注意力提醒功能暂时关闭。</source>
        <translation>Torvex Senzo がカメラを使用できません。
距離・姿勢・集中力の通知は
一時的にオフです。</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>请检查：</source>
        <translation>確認してください：</translation>
    </message>
    <message>
        <source>1. 您的相机是否正常工作；</source>
        <translation>1. カメラが正常に動作しているか</translation>
    </message>
    <message>
        <source>2. 您的相机是否在系统设置中打开；</source>
        <translation>2. システム設定でカメラがオンか</translation>
    </message>
    <message>
        <source>3. 您的相机是否被其他应用占用。</source>
        <translation>3. 他のアプリがカメラを使っていないか</translation>
    </message>
</context>
<context>
    <name>ExposeInfoWgt</name>
    <message>
        <source>ExposeInfoWgt</source>
        <translation>カメラの画像</translation>
    </message>
    <message>
        <source>拍摄图像太暗，请检查是否光线不足。</source>
        <translation>画像が暗すぎます。
明るさを確認してください。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>今後通知しない</translation>
    </message>
    <message>
        <source>Please check if the camera lens is covered or disabled.</source>
        <translation>レンズが覆われていないか、
カメラが無効でないか
ご確認ください。</translation>
    </message>
    <message>
        <source>Captured picture too dark. Please check for proper light.</source>
        <translation>画像が暗すぎます。
明るさを確認してください。</translation>
    </message>
</context>
<context>
    <name>ExScreenRemindWgt</name>
    <message>
        <source>ExScreenRemindWgt</source>
        <translation>外部モニター</translation>
    </message>
    <message>
        <source>当前连接了外接显示器，看向外接显示器时，距离/坐姿/注意力/疲劳度提醒功能会出现异常，将暂时关闭。</source>
        <translation>外部モニターが接続されました。
使用中は距離・姿勢・集中力・疲労の
通知が正しく動かないため、
一時的にオフにします。</translation>
    </message>
    <message>
        <source>依然开启</source>
        <translation>オンのまま</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>今後通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>ExScreenRemoveRemindWgt</name>
    <message>
        <source>ExScreenRemoveRemindWgt</source>
        <translation>外部モニター</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>External monitor is disconnected</source>
        <translation>外部モニターが外されました。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>・姿勢</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>・集中力</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>・疲労</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation>・姿勢</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation>・集中力</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation>・疲労</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>の通知を再開しました。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>の通知を再開しました。</translation>
    </message>
    <message>
        <source>, posture</source>
        <comment>first named</comment>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>, attention</source>
        <comment>first named</comment>
        <translation>集中力</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <comment>first named</comment>
        <translation>疲労</translation>
    </message>
</context>
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>オンのまま</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>今後通知しない</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>外部電源に接続されていません。
節電のため、距離・姿勢・集中力・
疲労の通知を一時的にオフにしました。</translation>
    </message>
    <message>
        <source>PowerRemindWgt</source>
        <translation>電源</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>外部電源に接続されました。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>姿勢</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>・姿勢</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation>・姿勢</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>集中力</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>・集中力</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation>・集中力</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation>・疲労</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>疲労</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>の通知を再開しました。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>の通知を&lt;br/&gt;再開しました。</translation>
    </message>
    <message>
        <source>PowerPluginRemindWgt</source>
        <translation>電源</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateWgt</name>
    <message>
        <source>ConfirmUpdateWgt</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>V1.0.2</source>
        <translation>V1.0.2</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. 新增功能说明一&lt;/p&gt;&lt;p&gt;2. 新增功能说明二&lt;/p&gt;&lt;p&gt;3. 问题修复说明&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. 新機能その1&lt;/p&gt;&lt;p&gt;2. 新機能その2&lt;/p&gt;&lt;p&gt;3. 不具合の修正&lt;/p&gt;</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>New version available, do you want to upgrade now? During the upgrade process, the program will exit.</source>
        <translation>新しいバージョンがあります。
今すぐ更新しますか？
更新中はプログラムが終了します。</translation>
    </message>
</context>
<context>
    <name>QrCodeWgt</name>
    <message>
        <source>QrCodeWgt</source>
        <translation>健康レポートのコード</translation>
    </message>
    <message>
        <source>扫描二维码及时获取健康报告</source>
        <translation>スキャンしてレポート取得</translation>
    </message>
</context>
</TS>
