<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_HK" sourcelanguage="zh_CN">
<context>
    <name>AttentionRemindWgt</name>
    <message>
        <source>AttentionRemindWgt</source>
        <translation>注意力提醒</translation>
    </message>
    <message>
        <source>请集中注意力，提高工作学习效率。</source>
        <translation>請集中注意力，提高工作學習效率。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今天不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Stay focused &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;to improve efficiency.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;集中注意力，&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;提高工作學習效率。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DistanceRemindWgt</name>
    <message>
        <source>DistanceRemindWgt</source>
        <translation>距離提醒</translation>
    </message>
    <message>
        <source>与屏幕距离大于35厘米，保护您的眼睛。</source>
        <translation>與螢幕距離大於35厘米，保護您的眼睛。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今天不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;One arm &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;away from PC for healthy eyes.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;保持一臂距離，&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;呵護眼睛健康。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>PostureRemindWgt</name>
    <message>
        <source>PostureRemindWgt</source>
        <translation>坐姿提醒</translation>
    </message>
    <message>
        <source>请保持坐姿端正，呵护您的脊柱健康。</source>
        <translation>請保持坐姿端正，呵護您的脊柱健康。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今天不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Good posture &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;for healthy spine.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;端正坐姿，&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;呵護脊柱健康。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>FatigueRemindWgt</name>
    <message>
        <source>FatigueRemindWgt</source>
        <translation>疲勞提醒</translation>
    </message>
    <message>
        <source>小疲劳来了，及时休息会儿。</source>
        <translation>小疲勞來了，及時休息一下。</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今天不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>RestRemindWgt</name>
    <message>
        <source>RestRemindWgt</source>
        <translation>休息提醒</translation>
    </message>
    <message>
        <source>您己使用电脑超过1小时，请及时休息。</source>
        <translation>您已使用電腦超過1小時，請及時休息。</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>電腦將自動鎖定</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>今天不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>No Screen Lock</source>
        <translation>不鎖定螢幕</translation>
    </message>
    <message>
        <source>No more reminders today</source>
        <translation>今天不再提醒</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1分鐘</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1小時</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;您已使用電腦&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;超過%1，&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;請及時休息。&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;您已使用電腦&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;超過%1，&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;請及時休息。&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>AttentionRemindPic</name>
    <message>
        <source>AttentionRemindPic</source>
        <translation>注意力提醒</translation>
    </message>
    <message>
        <source>关注您的注意力，涣散时及时提醒。</source>
        <translation>關注您的注意力，渙散時及時提醒。</translation>
    </message>
</context>
<context>
    <name>DistanceRemindPic</name>
    <message>
        <source>DistanceRemindPic</source>
        <translation>距離提醒</translation>
    </message>
    <message>
        <source>计算您与屏幕间距，过近时提醒。</source>
        <translation>計算您與螢幕間距，過近時提醒。</translation>
    </message>
</context>
<context>
    <name>PostureRemindPic</name>
    <message>
        <source>PostureRemindPic</source>
        <translation>坐姿提醒</translation>
    </message>
    <message>
        <source>识别肩颈脊柱弯曲，引导纠正。</source>
        <translation>識別肩頸脊柱彎曲，引導糾正。</translation>
    </message>
</context>
<context>
    <name>FatigueRemindPic</name>
    <message>
        <source>FatigueRemindPic</source>
        <translation>疲勞提醒</translation>
    </message>
    <message>
        <source>关注您的疲劳度，疲劳时及时提醒。</source>
        <translation>關注您的疲勞度，疲勞時及時提醒。</translation>
    </message>
</context>
<context>
    <name>RestRemindPic</name>
    <message>
        <source>RestRemindPic</source>
        <translation>休息提醒</translation>
    </message>
    <message>
        <source>记录电脑使用时长，定时提醒。</source>
        <translation>記錄電腦使用時間，定時提醒。</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>電腦將自動鎖定</translation>
    </message>
</context>
<context>
    <name>RunningMessageBox</name>
    <message>
        <source>RunningMessageBox</source>
        <translation>仍在執行</translation>
    </message>
    <message>
        <source>Torvex Senzo 将在后台保持运行状态。</source>
        <translation>Torvex Senzo 將在背景繼續執行。</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Torvex Senzo will keep running on the backstage.</source>
        <translation>Torvex Senzo 將在背景繼續執行。</translation>
    </message>
    <message>
        <source>The camera is turned on, Torvex Senzo is taking care of your health.</source>
        <translation>攝影機已開啟，
Torvex Senzo 正在守護您的健康。</translation>
    </message>
    <message>
        <source>Torvex Senzo is taking care of your health.</source>
        <translation>Torvex Senzo 正在守護您的健康。</translation>
    </message>
</context>
<context>
    <name>CameraOpenFailedWgt</name>
    <message>
        <source>CameraOpenFailedWgt</source>
        <translation>攝影機不可用</translation>
    </message>
    <message>
        <source>Torvex Senzo无法使用您的相机，距离提醒，坐姿提醒和注意力提醒功能暂时关闭。</source>
        <translation>Torvex Senzo無法使用您的攝影機，
距離提醒、坐姿提醒和注意力提醒
功能暫時關閉。</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>查看詳情</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>请检查：</source>
        <translation>請檢查：</translation>
    </message>
    <message>
        <source>1. 您的相机是否正常工作；</source>
        <translation>1. 您的攝影機是否正常工作；</translation>
    </message>
    <message>
        <source>2. 您的相机是否在系统设置中打开；</source>
        <translation>2. 您的攝影機是否在系統設定中開啟；</translation>
    </message>
    <message>
        <source>3. 您的相机是否被其他应用占用。</source>
        <translation>3. 您的攝影機是否被其他應用程式佔用。</translation>
    </message>
</context>
<context>
    <name>ExposeInfoWgt</name>
    <message>
        <source>ExposeInfoWgt</source>
        <translation>攝影機影像</translation>
    </message>
    <message>
        <source>拍摄图像太暗，请检查是否光线不足。</source>
        <translation>拍攝影像太暗，
請檢查是否光線不足。</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Please check if the camera lens is covered or disabled.</source>
        <translation>請檢查鏡頭是否被遮擋，
或攝影機是否已被停用。</translation>
    </message>
    <message>
        <source>Captured picture too dark. Please check for proper light.</source>
        <translation>拍攝影像太暗，
請檢查是否光線不足。</translation>
    </message>
</context>
<context>
    <name>ExScreenRemindWgt</name>
    <message>
        <source>ExScreenRemindWgt</source>
        <translation>外接顯示器</translation>
    </message>
    <message>
        <source>当前连接了外接显示器，看向外接显示器时，距离/坐姿/注意力/疲劳度提醒功能会出现异常，将暂时关闭。</source>
        <translation>已連接外接顯示器，看向它時
距離、坐姿、注意力和疲勞提醒
可能出錯，將暫時關閉。</translation>
    </message>
    <message>
        <source>依然开启</source>
        <translation>依然開啟</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>ExScreenRemoveRemindWgt</name>
    <message>
        <source>ExScreenRemoveRemindWgt</source>
        <translation>外接顯示器</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>External monitor is disconnected</source>
        <translation>外接顯示器已中斷連接，&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>、坐姿</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>、注意力</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>、疲勞度</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation>和坐姿</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation>和注意力</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation>和疲勞度</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>提醒已重新開啟。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>提醒已重新開啟。</translation>
    </message>
    <message>
        <source>, posture</source>
        <comment>first named</comment>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>, attention</source>
        <comment>first named</comment>
        <translation>注意力</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <comment>first named</comment>
        <translation>疲勞度</translation>
    </message>
</context>
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>依然開啟</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>未連接外部電源。
為節省電量，距離、坐姿、注意力
和疲勞提醒已暫時關閉。</translation>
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
        <translation>知道了</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>已連接外部電源。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>坐姿</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>、坐姿</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation>和坐姿</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>注意力</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>、注意力</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation>和注意力</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation>和疲勞度</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>疲勞度</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation>提醒已重新開啟。</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation>&lt;br/&gt;提醒已重新開啟。</translation>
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
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>軟件更新</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>V1.0.2</source>
        <translation>V1.0.2</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. 新增功能说明一&lt;/p&gt;&lt;p&gt;2. 新增功能说明二&lt;/p&gt;&lt;p&gt;3. 问题修复说明&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. 新增功能說明一&lt;/p&gt;&lt;p&gt;2. 新增功能說明二&lt;/p&gt;&lt;p&gt;3. 問題修復說明&lt;/p&gt;</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>New version available, do you want to upgrade now? During the upgrade process, the program will exit.</source>
        <translation>有新版本可用，是否立即更新？
更新過程中程式將結束。</translation>
    </message>
</context>
<context>
    <name>QrCodeWgt</name>
    <message>
        <source>QrCodeWgt</source>
        <translation>健康報告二維碼</translation>
    </message>
    <message>
        <source>扫描二维码及时获取健康报告</source>
        <translation>掃描二維碼及時獲取健康報告</translation>
    </message>
</context>
</TS>
